#pragma once

#include <functional>

namespace platform {

// Any value, through a getter and a setter.
template <class T>
struct FunctionProperty {
    std::function<T()> get;
    std::function<void(T)> set;
    [[nodiscard]] T Read() const { return get(); }
    void Write(const T& v) const { set(v); }
};

}  // namespace platform
