#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

/// Why something could not be done, in words fit for a message box.
struct Failure {
    QString reason;
};

/// A value, or the reason why there is none. `Result<>` carries no value: `return {};` is its success.
template <typename T = std::monostate>
class [[nodiscard]] Result {
public:
    Result(T value = {})
        : m_value(std::move(value))
    {}
    Result(Failure failure)
        : m_failure(std::move(failure))
    {}

    explicit operator bool() const { return m_value.has_value(); }

    /// The value; only for a success.
    const T& operator*() const& { return *m_value; }
    T& operator*() & { return *m_value; }
    T operator*() && { return *std::move(m_value); }
    const T* operator->() const { return &*m_value; }
    T* operator->() { return &*m_value; }

    T valueOr(T fallback) const { return m_value.value_or(std::move(fallback)); }

    /// The failure, to hand on as a result of another type.
    const Failure& failure() const { return m_failure; }
    const QString& reason() const { return m_failure.reason; }

private:
    std::optional<T> m_value;
    Failure m_failure;
};
