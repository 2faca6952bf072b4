#pragma once

namespace kivcore::utility {

/// The one instance of a type, made on first use and never destroyed: worker threads and the destructors of other
/// statics may still reach for it while the process exits.
template <typename T>
T& Immortal()
{
    static T* const instance = new T;
    return *instance;
}

} // namespace kivcore::utility
