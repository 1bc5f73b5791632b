// xml_tree.h - a strict reader of small XML documents such as application
// manifests: it accepts a document only when it is well-formed XML 1.0 with
// well-formed namespaces, and hands back its element tree with every
// element's namespace resolved.
//
// Checked: UTF-8 text without control characters; at most one XML
// declaration, at the very start, with its version first; one root element;
// names; start and end tags that match; attribute values in quotes, without
// '<', each name once per element; the five predefined entities and
// character references, nothing else after '&'; comments without "--";
// processing instructions; CDATA sections; every prefix bound. A document
// type declaration is refused as a whole (a manifest has none, and internal
// entities would need a DTD reader).
#ifndef TESTS_XML_TREE_H
#define TESTS_XML_TREE_H

#include <string>
#include <utility>
#include <vector>

struct XmlElement {
    std::string name;       // as written, with its prefix
    std::string localName;  // without the prefix
    std::string nameSpace;  // the namespace the element is in, "" for none
    std::vector<std::pair<std::string, std::string>> attributes;  // values with references replaced
    std::vector<XmlElement> children;

    // The value of the attribute written with this name, or nullptr.
    const std::string *Attribute(const std::string &attributeName) const;
};

// Parses document. On success fills root and returns true; otherwise
// returns false and says in error what is wrong and where (line:column).
bool ParseXml(const std::string &document, XmlElement *root, std::string *error);

#endif
