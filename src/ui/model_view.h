// A child window that shows an engine model and redraws itself when the
// model announces a change.
#pragma once

namespace hx {

class ModelView {
 public:
  virtual ~ModelView() = default;
  virtual void Refresh() = 0;
};

}  // namespace hx
