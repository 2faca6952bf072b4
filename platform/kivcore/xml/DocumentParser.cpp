#include <kivcore/xml/DocumentParser.h>

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kivcore::xml {

namespace {

class ElementWalker : public pugi::xml_tree_walker
{
public:
    explicit ElementWalker(ContentHandler& handler) : mHandler(handler) {}

    std::ptrdiff_t GetOffset() const { return mOffset; }

    bool for_each(pugi::xml_node& node) override
    {
        if (node.type() != pugi::node_element)
            return true;

        ContentHandler::Attributes attributes;
        for (pugi::xml_attribute const attribute : node.attributes())
            attributes.emplace(attribute.name(), attribute.value());
        mOffset = node.offset_debug();
        mHandler.StartElement(node.name(), attributes, depth());
        return true;
    }

private:
    ContentHandler& mHandler;
    std::ptrdiff_t mOffset = 0;
};

std::string ReadFile(std::filesystem::path const& path)
{
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || !std::filesystem::is_regular_file(path, ignored))
        throw ParseError(path.string() + " cannot be read.");

    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

} // namespace

void DocumentParser::ParseFile(std::filesystem::path const& path) const
{
    std::string const text = ReadFile(path);
    auto const errorAt = [&](std::ptrdiff_t offset, std::string const& reason) {
        auto const line =
            1 + std::ranges::count(std::string_view(text).substr(0, static_cast<std::size_t>(offset)), '\n');
        return ParseError(path.filename().string() + ", line " + std::to_string(line) + ": " + reason);
    };

    pugi::xml_document document;
    if (pugi::xml_parse_result const result = document.load_buffer(text.data(), text.size()); !result)
        throw errorAt(result.offset, result.description() + std::string("."));

    ElementWalker walker(mHandler);
    try
    {
        document.traverse(walker);
    }
    catch (ParseError const& error)
    {
        throw errorAt(walker.GetOffset(), error.what());
    }
    mHandler.EndDocument();
}

} // namespace kivcore::xml
