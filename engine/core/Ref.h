#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace pipwall {

/// Base of every reference-counted object. An object dies the moment its last RefPtr goes.
/// The count belongs to the engine's thread; other threads may only carry a WeakRef (or a Callback) around.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int referenceCount() const { return _references; }

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakRef;

    void retain() { ++_references; }
    void release();

    int _references = 0;
    std::shared_ptr<void> _life = newLife(); // expires just before the destructor runs
    static std::shared_ptr<void> newLife();
};

/// An owning pointer. It converts to and from a plain pointer, so functions take and return plain pointers and only
/// members and containers name it. T may be incomplete wherever nothing is assigned.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : RefPtr(object, object) {}
    RefPtr(const RefPtr& other) : RefPtr(other._object, other._counted) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr()
    {
        if (_counted)
            _counted->release();
    }

    /// The old object is released last, so its destructor already sees the new value.
    RefPtr& operator=(RefPtr other) noexcept
    {
        swap(other);
        return *this;
    }
    void reset() { *this = RefPtr(); }

    T* get() const { return _object; }
    operator T*() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }

private:
    RefPtr(T* object, Ref* counted) : _object(object), _counted(counted)
    {
        if (_counted)
            _counted->retain();
    }
    void swap(RefPtr& other) noexcept
    {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
    }

    T* _object = nullptr;
    Ref* _counted = nullptr;
};

/// A pointer that turns null when its object dies, and is null already while the object's destructor runs.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : _object(object)
    {
        if (const Ref* counted = object)
            _life = counted->_life;
    }
    template <class U>
    requires std::convertible_to<U*, T*> WeakRef(const RefPtr<U>& other) : WeakRef(other.get()) {}

    void reset() { *this = WeakRef(); }

    T* get() const { return _life.expired() ? nullptr : _object; }
    RefPtr<T> lock() const { return get(); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

/// Keeps new objects alive to the end of the current step, which is time enough to find them an owner.
namespace AutoreleasePool {
void add(Ref* object);
void drain();
} // namespace AutoreleasePool

/// Constructs an object that only the result owns: for singletons and cache entries.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return new T(std::forward<Args>(args)...);
}

/// Constructs an autoreleased object.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    AutoreleasePool::add(object);
    return object;
}

/// The body of a `create` function: an autoreleased T on which `init(args...)` has run, or null when that failed.
template <class T, class... Args>
T* createObject(Args&&... args)
{
    T* object = makeAutoreleased<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace pipwall
