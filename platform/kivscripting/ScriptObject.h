#pragma once

#include <kivcore/utility/RefCountedObject.h>

#include <string>

namespace kivscripting {

/// The base of every object that scripts can make. It lives until the script that made it ends, and its last reference
/// may go on any thread.
class ScriptObject : public kivcore::utility::RefCountedObject
{
public:
    /// The name of the object's definition.
    std::string const& GetName() const { return mName; }

protected:
    explicit ScriptObject(std::string name) : mName(std::move(name)) {}

private:
    std::string mName;
};

} // namespace kivscripting
