#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace quenzy {

/// Holds a display object that leaves its group when the holder dies or is given another.
/// A component keeps its root group in one, and so takes its pictures with it.
template <typename T>
class Owned {
public:
    Owned() = default;
    Owned(std::shared_ptr<T> node) : node_(std::move(node)) {}
    Owned(Owned&& other) noexcept = default;
    ~Owned() { reset(); }

    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            reset();
            node_ = std::move(other.node_);
        }
        return *this;
    }

    void reset() {
        if (const auto node = std::exchange(node_, nullptr)) {
            node->removeSelf();
        }
    }

    T* operator->() const { return node_.get(); }
    T& operator*() const { return *node_; }
    explicit operator bool() const { return node_ != nullptr; }
    const std::shared_ptr<T>& shared() const { return node_; }

    template <typename Base>
    requires std::derived_from<T, Base>
    operator std::shared_ptr<Base>() const { return node_; }

private:
    std::shared_ptr<T> node_;
};

}  // namespace quenzy
