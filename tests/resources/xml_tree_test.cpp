// The strict XML reader the manifest test relies on: it must refuse what is
// not well-formed (else the manifest check could pass anything) and accept
// the forms a well-formed manifest may take.
#include <gtest/gtest.h>

#include "xml_tree.h"

namespace {

struct XmlCase {
    const char *name;
    const char *document;
};

const XmlCase kWellFormed[] = {
    {"BareRoot", "<a/>"},
    {"DeclarationCommentsAndInstructions",
     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<!-- c -->\n<?pi x?>"
     "<a><!-- - --><?pi?></a>\n<!-- after -->\n"},
    {"ByteOrderMark", "\xEF\xBB\xBF<?xml version=\"1.0\"?><a/>"},
    {"AttributesInBothQuotes", "<a x='1' y=\"2\" z = '&lt;&amp;&#65;&#x42;'/>"},
    {"TextReferencesAndCdata", "<a>x &gt; y &quot;&apos; <![CDATA[<&]]> z</a>"},
    {"NestedAndPrefixed",
     "<r xmlns=\"urn:d\" xmlns:p=\"urn:p\"><p:b p:x=\"1\"><c/></p:b><b></b ></r>"},
    {"NonAsciiText", "<a t=\"\xC3\xA9\">\xE2\x82\xAC</a>"},
};

const XmlCase kNotWellFormed[] = {
    {"Empty", ""},
    {"OnlyDeclaration", "<?xml version=\"1.0\"?>"},
    {"TwoRoots", "<a/><b/>"},
    {"TextAfterRoot", "<a/>x"},
    {"TextBeforeRoot", "x<a/>"},
    {"Unclosed", "<a><b></b>"},
    {"WrongEndTag", "<a><b></a></b>"},
    {"UnquotedAttribute", "<a x=1/>"},
    {"AttributeWithoutValue", "<a x/>"},
    {"AttributeTwice", "<a x=\"1\" x=\"2\"/>"},
    {"AttributesWithoutSpace", "<a x=\"1\"y=\"2\"/>"},
    {"LessThanInAttribute", "<a x=\"<\"/>"},
    {"BareAmpersand", "<a>fish & chips</a>"},
    {"UndeclaredEntity", "<a>&nbsp;</a>"},
    {"ReferenceToControlCharacter", "<a>&#1;</a>"},
    {"ReferenceBeyondUnicode", "<a>&#x110000;</a>"},
    {"DoubleHyphenInComment", "<a><!-- a -- b --></a>"},
    {"UnterminatedComment", "<a/><!--"},
    {"DeclarationNotFirst", " <?xml version=\"1.0\"?><a/>"},
    {"DeclarationWithoutVersion", "<?xml encoding=\"UTF-8\"?><a/>"},
    {"DeclarationOutOfOrder", "<?xml encoding=\"UTF-8\" version=\"1.0\"?><a/>"},
    {"BadStandalone", "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>"},
    {"DocumentType", "<!DOCTYPE a><a/>"},
    {"CdataEndInText", "<a>]]></a>"},
    {"NameStartingWithDigit", "<1a/>"},
    {"UnboundElementPrefix", "<p:a/>"},
    {"UnboundAttributePrefix", "<a q:x=\"1\"/>"},
    {"ControlCharacter", "<a>\x01</a>"},
    {"InvalidUtf8", "<a>\xC3(</a>"},
    {"OverlongUtf8", "<a>\xC0\xAF</a>"},
    {"TruncatedUtf8", "<a/>\xE2\x82"},
    {"NestedTooDeep", nullptr},  // built below
};

std::string Document(const XmlCase &c)
{
    if (c.document)
        return c.document;
    std::string deep;
    for (int i = 0; i < 1000; ++i)
        deep += "<a>";
    for (int i = 0; i < 1000; ++i)
        deep += "</a>";
    return deep;
}

TEST(XmlTree, AcceptsWellFormedDocuments)
{
    for (const XmlCase &c : kWellFormed) {
        XmlElement root;
        std::string error;
        EXPECT_TRUE(ParseXml(Document(c), &root, &error)) << c.name << ": " << error;
    }
}

TEST(XmlTree, RefusesWhatIsNotWellFormedAndSaysWhere)
{
    for (const XmlCase &c : kNotWellFormed) {
        XmlElement root;
        std::string error;
        EXPECT_FALSE(ParseXml(Document(c), &root, &error)) << c.name;
        EXPECT_NE(std::string::npos, error.find(':')) << c.name << ": " << error;
    }
}

TEST(XmlTree, ResolvesNamespacesAndReferences)
{
    XmlElement root;
    std::string error;
    ASSERT_TRUE(ParseXml("<r xmlns=\"urn:d\" xmlns:p=\"urn:p\"><p:b v=\"a&amp;b&#x41;\"/>"
                         "<c xmlns=\"urn:e\"><d/></c><f/></r>",
                         &root, &error))
        << error;
    EXPECT_EQ("urn:d", root.nameSpace);
    ASSERT_EQ(3u, root.children.size());
    EXPECT_EQ("urn:p", root.children[0].nameSpace);
    EXPECT_EQ("b", root.children[0].localName);
    EXPECT_EQ("p:b", root.children[0].name);
    ASSERT_NE(nullptr, root.children[0].Attribute("v"));
    EXPECT_EQ("a&bA", *root.children[0].Attribute("v"));
    EXPECT_EQ("urn:e", root.children[1].nameSpace);
    ASSERT_EQ(1u, root.children[1].children.size());
    EXPECT_EQ("urn:e", root.children[1].children[0].nameSpace) << "the default is inherited";
    EXPECT_EQ("urn:d", root.children[2].nameSpace) << "and ends with its element";
}

} // namespace
