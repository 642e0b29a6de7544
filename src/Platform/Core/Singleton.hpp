#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace quenzy {

/// Makes the one living `T` reachable from anywhere. It is owned like any other object, and
/// `getInstance` only finds it, so nothing outlives the app that built it.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!hasInstance()) {
            throw std::logic_error(std::string("no instance is alive: ") + typeid(T).name());
        }
        return static_cast<T&>(*instance_);
    }

    static bool hasInstance() { return instance_ != nullptr; }

protected:
    Singleton() {
        if (hasInstance()) {
            throw std::logic_error(std::string("an instance is already alive: ") + typeid(T).name());
        }
        instance_ = this;
    }

    ~Singleton() { instance_ = nullptr; }

private:
    static inline Singleton* instance_ = nullptr;
};

}  // namespace quenzy
