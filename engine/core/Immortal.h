#pragma once

namespace pipwall {

/// The process-wide T, made on first use and never destroyed: what other statics still use while the process exits
/// cannot have gone before them.
template <class T>
T& immortal()
{
    static T* const instance = new T();
    return *instance;
}

} // namespace pipwall
