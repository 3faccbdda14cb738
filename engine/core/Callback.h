#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <tuple>
#include <type_traits>

namespace pipwall {

template <class M>
concept MemberFunction = std::is_member_function_pointer_v<M>;

namespace detail {

/// Calls the function with as many of the leading arguments as it takes.
template <class F, class Tuple, std::size_t... I>
void callWithLeading(F& function, Tuple args, std::index_sequence<I...>)
{
    if constexpr (std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>) {
        std::invoke(function, std::get<I>(args)...);
    } else {
        static_assert(sizeof...(I) > 0, "the function does not fit the callback's arguments");
        if constexpr (sizeof...(I) > 0)
            callWithLeading(function, args, std::make_index_sequence<sizeof...(I) - 1>());
    }
}

template <class F, class... Args>
void call(F& function, Args&... args)
{
    callWithLeading(function, std::tie(args...), std::index_sequence_for<Args...>());
}

template <class M>
struct MemberOwner;
template <class Member, class Class>
struct MemberOwner<Member Class::*> {
    using Type = Class;
};

} // namespace detail

/// The class that declares the member function M.
template <MemberFunction M>
using OwnerOf = typename detail::MemberOwner<M>::Type;

/// A function to call later on a target: `{this, &Shop::onBuy}` or `{this, [this, id] { buy(id); }}`.
///
/// The function may leave out trailing arguments. The target is not owned: once it has died the call is dropped, and
/// while the call runs it is kept alive. Callbacks made from the same target and member function compare equal.
/// Any thread may make, copy and destroy a callback; only the engine's thread calls it.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, MemberFunction M>
    Callback(T* target, M method) : _target(target), _hasTarget(true)
    {
        static_assert(sizeof method <= sizeof _method);
        std::memcpy(_method.data(), &method, sizeof method);
        _function = [target, method](Args... args) { detail::call(method, target, args...); };
    }

    template <class F>
    requires(!MemberFunction<F>) Callback(Ref* target, F function) : Callback(std::move(function))
    {
        _target = target;
        _hasTarget = true;
    }

    /// A function with no target, which is never dropped. It must not capture what can die before it is called.
    template <class F>
    requires(!std::same_as<F, Callback> &&
             (requires { &F::operator(); } || std::is_function_v<std::remove_pointer_t<F>>)) Callback(F function)
        : _function([function = std::move(function)](Args... args) mutable { detail::call(function, args...); })
    {
    }

    /// False when empty, or when the target has died.
    explicit operator bool() const { return _function && (!_hasTarget || _target.get()); }

    Ref* target() const { return _target.get(); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        const RefPtr<Ref> keepAlive = _target.lock();
        const auto function = _function; // the call may replace or destroy this callback
        function(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const
    {
        return _method != MethodId{} && _method == other._method && _target.get() == other._target.get();
    }

private:
    using MethodId = std::array<unsigned char, 2 * sizeof(void*)>;

    WeakRef<Ref> _target;
    bool _hasTarget = false;
    MethodId _method{};
    std::function<void(Args...)> _function;
};

} // namespace pipwall
