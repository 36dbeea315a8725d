// Something a routine can co_await that finishes on its own: a web request, a scene load.
#pragma once

#include <memory>

namespace kq {

class YieldInstruction {
  public:
    virtual ~YieldInstruction() = default;
    // True while the awaiting routine must stay suspended; polled once per frame.
    virtual bool keepWaiting() const = 0;
};

}  // namespace kq
