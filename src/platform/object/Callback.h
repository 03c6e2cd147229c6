#pragma once
// Stored function references with zero or one argument, and ordered lists of them.
// Two callbacks are equal when they call the same operation on the same object; a callback
// whose target object has been destroyed does nothing.
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/object/Object.h"

namespace dm {

template <class... Args>
class Callback {
    static_assert(sizeof...(Args) <= 1, "a callback takes zero or one argument");

public:
    using Fn = std::function<void(Args...)>;

    Callback() = default;

    // A member operation of a game object.
    template <class T>
        requires std::is_base_of_v<Object, T>
    Callback(T* target, void (T::*method)(Args...))
        : target_(target ? target->GetInstanceID() : 0), key_(MethodKey(method)) {
        if (target) fn_ = [target, method](Args... a) { (target->*method)(std::forward<Args>(a)...); };
    }

    // A free function.
    Callback(void (*function)(Args...)) : key_(FunctionKey(function)) {
        if (function) fn_ = function;
    }

    // An operation on a target looked up when called (authored callbacks): a copy of it may be
    // pointed at another target of the same type (RetargetedTo).
    static Callback OnTarget(const Object& target, std::string key, std::function<void(Object&, Args...)> call) {
        Callback c;
        c.target_ = target.GetInstanceID();
        c.key_ = std::move(key);
        c.onTarget_ = std::move(call);
        c.fn_ = [id = c.target_, call = c.onTarget_](Args... a) {
            if (Object* o = Object::FindLive(id)) call(*o, std::forward<Args>(a)...);
        };
        return c;
    }
    bool Retargetable() const { return static_cast<bool>(onTarget_); }
    // Only on a Retargetable callback.
    Callback RetargetedTo(const Object& target) const { return OnTarget(target, key_, onTarget_); }

    // A lambda: equal only to copies of itself.
    static Callback Lambda(Fn fn) {
        static std::atomic<long> next{1};
        Callback c;
        c.key_ = "lambda#" + std::to_string(next++);
        c.fn_ = std::move(fn);
        return c;
    }

    void operator()(Args... args) const {
        if (!fn_) return;
        if (target_ != 0 && !Object::IsLive(target_)) return;
        fn_(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const Callback& o) const {
        return static_cast<bool>(fn_) == static_cast<bool>(o.fn_) && target_ == o.target_ && key_ == o.key_;
    }
    ObjectId Target() const { return target_; }
    const std::string& Key() const { return key_; }

private:
    template <class M>
    static std::string MethodKey(M method) {
        std::string bytes(sizeof(M), '\0');
        std::memcpy(bytes.data(), &method, sizeof(M));
        return std::string(typeid(M).name()) + ":" + bytes;
    }
    static std::string FunctionKey(void (*function)(Args...)) {
        return "fn:" + std::to_string(reinterpret_cast<std::uintptr_t>(function));
    }

    ObjectId target_ = 0;
    std::string key_;
    Fn fn_;
    std::function<void(Object&, Args...)> onTarget_;
};

template <class... Args>
class CallbackList {
public:
    using Entry = Callback<Args...>;

    CallbackList() = default;
    CallbackList(const CallbackList&) = default;
    CallbackList(CallbackList&&) = default;
    CallbackList& operator=(CallbackList&&) = default;
    // Equal entries call the same: a list given again what it holds (a kept copy of a scene set
    // back, NodeCopy.h) copies no function.
    CallbackList& operator=(const CallbackList& o) {
        if (entries_ != o.entries_) entries_ = o.entries_;
        return *this;
    }

    void Add(Entry c) {
        if (c) entries_.push_back(std::move(c));
    }
    // Removes one entry equal to `c` (the latest added); does nothing when there is none.
    void Remove(const Entry& c) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (*it == c) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }
    CallbackList& operator+=(Entry c) { Add(std::move(c)); return *this; }
    CallbackList& operator-=(const Entry& c) { Remove(c); return *this; }

    // Calls every entry in order. Entries added or removed meanwhile take effect next time.
    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) e(args...);
    }

    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace dm
