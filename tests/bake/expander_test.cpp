/*
 * Runs small svg bodies through Expand and compares the printed result with the expected markup.
 * Expanded wraps a body in a root element as the source named main, and takes further sources from
 * the Library map. A single table holds the bodies and their results, so a new construct needs a
 * row there and, if it includes another file, an entry in Library.
 */
#include "bake/expander.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace vosk::bake {
namespace {

// The source more includes main again, which is where the including case starts, and that case
// also names base a second time; neither may repeat anything or run in a circle.
const std::map<std::string, std::string> Library{
    {"base",
     "<svg><defs><base/></defs><piece id='p'><old/></piece><table id='t'><row v='1'/><row v='2'/></table></svg>"},
    {"more", "<svg><include file='base'/><include file='main'/><sprite name='theirs'/></svg>"},
};

std::string Expanded(const std::string& body) {
    const pugi::xml_document document = Expand(
        "main", [&](const std::string& file) { return file == "main" ? "<svg>" + body + "</svg>" : Library.at(file); });
    std::ostringstream text;
    // Only the root's children are printed, so the expected texts leave out the svg element.
    for (const pugi::xml_node node : document.document_element()) {
        node.print(text, "", pugi::format_raw | pugi::format_attribute_single_quote);
    }
    return text.str();
}

// In the id case the outer piece takes placed-1 before the one inside it takes placed-2, though y
// is printed first; sprite b counts from 1 again.
TEST(ExpanderTest, ExpandsEachConstruct) {
    const struct {
        const char* what;
        const char* source;
        const char* result;
    } cases[] = {
        {"a parameter beats a default, which beats the caller's value",
         "<piece id='p' a='default' b='default' d='${a}!'><x v='${a} ${b} ${c} ${d}'/></piece>"
         "<each><row a='row' b='row' c='row'/><place piece='p' a='given'/></each>",
         "<x v='given default row given!'/>"},
        {"transform and opacity wrap a piece",
         "<piece id='p'><x/></piece><place piece='p' transform='scale(2)' opacity='.5'/>",
         "<g transform='scale(2)' opacity='.5'><x/></g>"},
        {"in a clip path the shapes take the transform",
         "<piece id='p'><x transform='b'/></piece><clipPath><place piece='p' transform='a'/></clipPath>",
         "<clipPath><x transform='a b'/></clipPath>"},
        {"every placing has its own id, counted within its sprite",
         "<piece id='in'><y id='${id}'/></piece><piece id='p'><place piece='in'/><x id='${id}'/></piece>"
         "<sprite name='a'><place piece='p'/></sprite><sprite name='b'><place piece='in'/></sprite>",
         "<sprite name='a'><y id='placed-2'/><x id='placed-1'/></sprite><sprite name='b'><y id='placed-1'/></sprite>"},
        {"loops nest, and rows see the outer row",
         "<table id='t'><row a='1'/><row a='2'/></table>"
         "<each table='t'><each><row b='${a}x'/><row b='y'/><t>${a}${b}</t></each></each>",
         "<t>11x</t><t>1y</t><t>22x</t><t>2y</t>"},
        {"conditions match whole words",
         "<each><row v='hat'/><row v='ha'/><row v=''/>"
         "<if value='${v}' is='cap hat'><is v='${v}'/></if><if value='${v}' not='ha'><not v='${v}'/></if></each>",
         "<is v='hat'/><not v='hat'/><not v=''/>"},
        {"a source is included once and without its sprites, and may be overridden",
         "<include file='more'/><include file='base'/><piece id='p'><new v='${v}'/></piece>"
         "<each table='t'><place piece='p'/></each>",
         "<defs><base/></defs><new v='1'/><new v='2'/>"},
    };
    // EXPECT lets the remaining rows run after a failure, and the description tells which row it
    // was.
    for (const auto& [what, source, result] : cases) EXPECT_EQ(Expanded(source), result) << what;
}

}  // namespace
}  // namespace vosk::bake
