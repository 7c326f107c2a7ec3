// Events, and the named operations that buttons are bound to.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// Subscribers run in subscription order, may unsubscribe during a raise, and are skipped once destroyed.
/// A class-wide event is a `static inline Event<>`: its subscribers go with their game.
template <class... Args>
class Event {
public:
    /// `handler` is a member function of `owner`, or any callable that may run for as long as `owner` lives.
    template <class Owner, class Handler>
    void Subscribe(Owner& owner, Handler handler) {
        std::function<void(Args...)> call;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            call = [&owner, handler](Args... args) { (owner.*handler)(args...); };
        } else {
            call = std::move(handler);
        }
        std::erase_if(subscribers, [](const auto& subscriber) { return !subscriber->owner; });
        subscribers.push_back(std::make_shared<Subscriber>(Subscriber{Ref<Tracked>(owner), std::move(call)}));
    }
    void Unsubscribe(const Tracked& owner) {
        for (auto& subscriber : subscribers) {
            if (subscriber->owner.Get() == &owner) subscriber->owner = nullptr;
        }
    }
    void Clear() {
        for (auto& subscriber : subscribers) subscriber->owner = nullptr;
    }
    bool HasListeners() const {
        for (auto& subscriber : subscribers) {
            if (subscriber->owner) return true;
        }
        return false;
    }
    void Raise(Args... args) const {
        for (auto& subscriber : std::vector(subscribers)) {
            if (subscriber->owner) subscriber->call(args...);
        }
    }

private:
    struct Subscriber {
        Ref<Tracked> owner;
        std::function<void(Args...)> call;
    };
    std::vector<std::shared_ptr<Subscriber>> subscribers;
};

/// An operation with the name that its control takes.
struct Action {
    std::string name;
    std::function<void()> run;
};

namespace detail {
template <class T, class Call, class... Args>
Action MakeAction(Ref<T> target, std::string name, Call call, Args... args) {
    if constexpr (sizeof...(Args) > 0)
        name += fmt::format("({})", fmt::join(std::vector{fmt::format("{}", args)...}, ","));
    return {std::move(name), [=] { call(*target, args...); }};
}
}  // namespace detail

}  // namespace engine

/// ACTION(menu, MainMenu, SelectMode, "OpenWord") calls that on `menu` and is named "MainMenu.SelectMode(OpenWord)".
#define ACTION(target, Class, Method, ...)                                                          \
    ::engine::detail::MakeAction<Class>(target, #Class "." #Method, [](Class& self, auto... args) { \
        self.Method(args...);                                                                       \
    } __VA_OPT__(, ) __VA_ARGS__)
