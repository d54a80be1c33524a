// The child windows of the main window as the engine sees them: what each
// one is, its caption and tag, the order in which they were loaded (windows
// are found by caption or tag in that order) and their stacking order (the
// front one is the active one). The Qt side mirrors this, it does not decide.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

enum class WindowKind { kCatalogue, kChart, kVerdict, kText, kWebPage, kTalisman };

// The seven font values a document window carries for the font, size and
// print commands.
struct FontValues {
  std::string name = "宋体";
  double size = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::uint32_t color = 0x000000;  // 0xRRGGBB
  bool operator==(const FontValues&) const = default;
};

struct ChildWindow {
  int id = 0;
  WindowKind kind = WindowKind::kText;
  std::string caption;
  std::string tag;
  bool minimised = false;
};

class WindowRegistry {
 public:
  // A new window comes in front of the others.
  int Add(WindowKind kind, std::string caption, std::string tag = {});
  void Remove(int id);

  const ChildWindow* Find(int id) const;
  ChildWindow* Find(int id);
  // First match in loading order; 0 when none.
  int FindByCaption(std::string_view caption) const;
  int FindByTag(std::string_view tag) const;
  int FirstOfKind(WindowKind kind) const;

  // Loading order.
  const std::vector<ChildWindow>& Windows() const { return windows_; }
  // Front first.
  const std::vector<int>& Stacking() const { return stacking_; }
  // The front window that is not minimised; 0 when none.
  int FrontVisible() const;

  void ToFront(int id);
  void ToBack(int id);

 private:
  std::vector<ChildWindow> windows_;
  std::vector<int> stacking_;
  int nextId_ = 1;
};

}  // namespace hx
