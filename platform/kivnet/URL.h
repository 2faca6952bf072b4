#pragma once

#include <optional>
#include <string>

namespace kivnet {

/// Whether the text is a well-formed, absolute http or https URL.
bool IsHTTPURL(std::string const& url);

/// Where a redirect from `base` leads. Nothing when the location is empty, malformed, or neither http nor https.
std::optional<std::string> ResolveLocation(std::string const& base, std::string const& location);

/// The same scheme, host and port.
bool IsSameOrigin(std::string const& first, std::string const& second);

/// The URL in a form that may be logged.
std::string MaskPassword(std::string const& url);

} // namespace kivnet
