/*
 * Keeps the child windows in two lists: windows_ in loading order, searched by every lookup, and
 * stacking_ with the front window first. Ids come from a counter that only grows, so 0 never names
 * a window and lookups use it for none. Add and Remove keep both lists in step.
 */
#include "shell/window_registry.h"

#include <algorithm>

namespace hx {

int WindowRegistry::Add(WindowKind kind, std::string caption, std::string tag) {
  const int id = nextId_++;
  windows_.push_back({id, kind, std::move(caption), std::move(tag), false});
  stacking_.insert(stacking_.begin(), id);
  return id;
}

void WindowRegistry::Remove(int id) {
  std::erase_if(windows_, [id](const ChildWindow& w) { return w.id == id; });
  std::erase(stacking_, id);
}

const ChildWindow* WindowRegistry::Find(int id) const {
  for (const ChildWindow& w : windows_)
    if (w.id == id) return &w;
  return nullptr;
}

ChildWindow* WindowRegistry::Find(int id) {
  // The non-const Find reuses the const search; casting the result back is valid because this call
  // came through a non-const registry.
  return const_cast<ChildWindow*>(static_cast<const WindowRegistry*>(this)->Find(id));
}

int WindowRegistry::FindByCaption(std::string_view caption) const {
  for (const ChildWindow& w : windows_)
    if (w.caption == caption) return w.id;
  return 0;
}

int WindowRegistry::FindByTag(std::string_view tag) const {
  for (const ChildWindow& w : windows_)
    if (w.tag == tag) return w.id;
  return 0;
}

int WindowRegistry::FirstOfKind(WindowKind kind) const {
  for (const ChildWindow& w : windows_)
    if (w.kind == kind) return w.id;
  return 0;
}

int WindowRegistry::FrontVisible() const {
  // Minimised windows are passed over; when every window is minimised the result is 0.
  for (int id : stacking_)
    if (const ChildWindow* w = Find(id); w && !w->minimised) return id;
  return 0;
}

void WindowRegistry::ToFront(int id) {
  auto it = std::find(stacking_.begin(), stacking_.end(), id);
  if (it == stacking_.end()) return;
  // Moves id to the front and shifts the windows before it back by one, keeping their order:
  // [3,1,2] with 2 gives [2,3,1].
  std::rotate(stacking_.begin(), it, it + 1);
}

void WindowRegistry::ToBack(int id) {
  auto it = std::find(stacking_.begin(), stacking_.end(), id);
  if (it == stacking_.end()) return;
  // Moves id to the end and shifts the windows after it forward: [3,1,2] with 3 gives [1,2,3].
  std::rotate(it, it + 1, stacking_.end());
}

}  // namespace hx
