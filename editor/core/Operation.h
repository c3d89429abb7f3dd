#pragma once
// A callable of one signature, for tables of operations filled once and
// called often (an object type's create, copy and record operations).
// A function pointer or a lambda without captures is kept as a plain
// function pointer; anything else (a lambda with captures, a
// std::function) is held, shared between copies, and called through one
// plain function. Unlike std::function it needs no copy, destroy and type
// operations for every lambda stored, which the compiler made for every
// operation of every object type (a twentieth of the object library's
// compile time). What it holds is called as const and shared by copies.
#include <memory>
#include <type_traits>
#include <utility>

template<typename Signature>
class Operation;

template<typename Ret, typename... Args>
class Operation<Ret(Args...)>
{
public:
    using Plain = Ret (*)(Args...);

    Operation() = default;
    Operation(std::nullptr_t) {}
    template<typename F, typename Fn = std::decay_t<F>,
             typename = std::enable_if_t<!std::is_same_v<Fn, Operation> && std::is_invocable_r_v<Ret, const Fn&, Args...>>>
    Operation(F&& f)
    {
        if constexpr (std::is_convertible_v<Fn, Plain>) {
            m_Plain = static_cast<Plain>(f);
        } else {
            // an empty std::function stays empty
            if constexpr (std::is_constructible_v<bool, const Fn&>) {
                if (!static_cast<bool>(f))
                    return;
            }
            m_Held = std::make_shared<const Fn>(std::forward<F>(f));
            m_Call = [](const void* held, Args... args) -> Ret {
                return (*static_cast<const Fn*>(held))(std::forward<Args>(args)...);
            };
        }
    }

    explicit operator bool() const { return m_Plain || m_Call; }

    Ret operator()(Args... args) const
    {
        if (m_Plain)
            return m_Plain(std::forward<Args>(args)...);
        return m_Call(m_Held.get(), std::forward<Args>(args)...);
    }

private:
    Plain m_Plain = nullptr;
    Ret (*m_Call)(const void* held, Args... args) = nullptr;
    std::shared_ptr<const void> m_Held;
};
