#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace kivcore::xml {

/// A file that cannot be read, is no XML, or holds what its handler does not accept.
class ParseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Receives the elements of a document in order. It hears nothing of a document that is not well-formed.
class ContentHandler
{
public:
    using Attributes = std::map<std::string, std::string>;

    virtual ~ContentHandler() = default;

    /// The root element has depth 0.
    virtual void StartElement(std::string const& name, Attributes const& attributes, int depth) = 0;
    virtual void EndDocument() = 0;
};

class DocumentParser
{
public:
    explicit DocumentParser(ContentHandler& handler) : mHandler(handler) {}

    /// Raises a `ParseError` whose text names the file and, where there is one, the line at fault.
    void ParseFile(std::filesystem::path const& path) const;

private:
    ContentHandler& mHandler;
};

inline DocumentParser GetParser(ContentHandler& handler)
{
    return DocumentParser(handler);
}

} // namespace kivcore::xml
