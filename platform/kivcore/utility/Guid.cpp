/*
 * Borrows Boost's UUID for random bytes and for text; both types hold 16 bytes, which are copied
 * across.
 */
#include <kivcore/utility/Guid.h>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <ostream>

namespace kivcore::utility {

Guid Guid::CreateUnique()
{
    Guid id;
    std::ranges::copy(boost::uuids::random_generator()(), id.mBytes.begin());
    return id;
}

std::string Guid::ToString() const
{
    boost::uuids::uuid id;
    std::ranges::copy(mBytes, id.begin());
    // Gives 36 characters: lower-case hexadecimal digits in hyphenated groups of 8, 4, 4, 4 and
    // 12.
    return to_string(id);
}

std::ostream& operator<<(std::ostream& stream, Guid const& id)
{
    return stream << id.ToString();
}

} // namespace kivcore::utility
