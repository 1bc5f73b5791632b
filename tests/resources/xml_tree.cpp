// xml_tree.cpp - the strict XML reader of xml_tree.h: one pass over the
// text, refusing at the first thing that is not well-formed.
#include "xml_tree.h"

#include <map>

namespace {

const char kXmlNamespace[] = "http://www.w3.org/XML/1998/namespace";
// Deeper nesting is refused rather than followed down the stack.
const int kMaxDepth = 200;

using Scope = std::map<std::string, std::string>;  // prefix ("" default) -> namespace

bool IsXmlChar(unsigned long c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
           || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Names: ASCII letters, '_' and ':' to start, digits, '-' and '.' after;
// every non-ASCII character counts as a name character.
bool IsNameStart(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == ':' || u >= 0x80;
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void AppendUtf8(std::string *out, unsigned long c)
{
    if (c < 0x80) {
        *out += static_cast<char>(c);
    } else if (c < 0x800) {
        *out += static_cast<char>(0xC0 | (c >> 6));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out += static_cast<char>(0xE0 | (c >> 12));
        *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (c >> 18));
        *out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

class Reader {
public:
    explicit Reader(const std::string &text) : text_(text) {}

    bool Document(XmlElement *root)
    {
        if (!CheckCharacters())
            return false;
        if (Ahead("\xEF\xBB\xBF"))
            pos_ += 3;
        if (Ahead("<?xml") && pos_ + 5 < text_.size()
            && (IsSpace(text_[pos_ + 5]) || text_[pos_ + 5] == '?')) {
            if (!Declaration())
                return false;
        }
        if (!Misc())
            return false;
        if (AtEnd() || text_[pos_] != '<')
            return Fail("no root element");
        if (!Element(Scope{{"xml", kXmlNamespace}}, 0, root))
            return false;
        if (!Misc())
            return false;
        return AtEnd() || Fail("content after the root element");
    }

    std::string error;

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool Ahead(const char *s) const { return text_.compare(pos_, std::char_traits<char>::length(s), s) == 0; }

    bool Fail(const std::string &what)
    {
        size_t line = 1, column = 1;
        for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error = std::to_string(line) + ":" + std::to_string(column) + ": " + what;
        return false;
    }

    // The whole text: valid UTF-8 of XML characters only.
    bool CheckCharacters()
    {
        for (pos_ = 0; pos_ < text_.size();) {
            const unsigned char lead = static_cast<unsigned char>(text_[pos_]);
            int extra = lead < 0x80 ? 0 : lead >= 0xC2 && lead <= 0xDF ? 1
                        : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : -1;
            if (extra < 0 || text_.size() - pos_ <= static_cast<size_t>(extra))
                return Fail("not UTF-8");
            unsigned long c = extra == 0 ? lead : lead & (0x3F >> extra);
            for (int i = 1; i <= extra; ++i) {
                const unsigned char next = static_cast<unsigned char>(text_[pos_ + i]);
                if ((next & 0xC0) != 0x80)
                    return Fail("not UTF-8");
                c = (c << 6) | (next & 0x3F);
            }
            const unsigned long least[] = {0, 0x80, 0x800, 0x10000};
            if (c < least[extra] || (c >= 0xD800 && c <= 0xDFFF))
                return Fail("not UTF-8");
            if (!IsXmlChar(c))
                return Fail("character not allowed in XML");
            pos_ += 1 + extra;
        }
        pos_ = 0;
        return true;
    }

    bool SkipSpace()
    {
        const size_t start = pos_;
        while (!AtEnd() && IsSpace(text_[pos_]))
            ++pos_;
        return pos_ > start;
    }

    bool Name(std::string *name)
    {
        if (AtEnd() || !IsNameStart(text_[pos_]))
            return Fail("name expected");
        const size_t start = pos_;
        while (!AtEnd() && IsNameChar(text_[pos_]))
            ++pos_;
        *name = text_.substr(start, pos_ - start);
        return true;
    }

    // Splits a qualified name; false when it is not prefix:local or local.
    static bool SplitName(const std::string &name, std::string *prefix, std::string *local)
    {
        const size_t colon = name.find(':');
        if (colon == std::string::npos) {
            prefix->clear();
            *local = name;
            return true;
        }
        *prefix = name.substr(0, colon);
        *local = name.substr(colon + 1);
        return !prefix->empty() && !local->empty() && local->find(':') == std::string::npos
               && IsNameStart((*local)[0]);
    }

    // After '&': a predefined entity or a character reference.
    bool Reference(std::string *out)
    {
        ++pos_;
        const size_t semicolon = text_.find(';', pos_);
        if (semicolon == std::string::npos || semicolon - pos_ > 32)
            return Fail("'&' that starts no reference");
        const std::string body = text_.substr(pos_, semicolon - pos_);
        static const std::map<std::string, char> kEntities = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        const auto entity = kEntities.find(body);
        if (entity != kEntities.end()) {
            *out += entity->second;
        } else if (body.size() > 1 && body[0] == '#') {
            const bool hex = body[1] == 'x';
            const std::string digits = body.substr(hex ? 2 : 1);
            if (digits.empty()
                || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789")
                       != std::string::npos)
                return Fail("bad character reference");
            unsigned long c = 0;
            for (char d : digits) {
                const unsigned long digit = d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10;
                c = c * (hex ? 16 : 10) + digit;
                if (c > 0x10FFFF)
                    return Fail("character reference beyond Unicode");
            }
            if (!IsXmlChar(c))
                return Fail("character reference to a character not allowed in XML");
            AppendUtf8(out, c);
        } else {
            return Fail("undeclared entity &" + body + ";");
        }
        pos_ = semicolon + 1;
        return true;
    }

    bool Quoted(std::string *value)
    {
        if (AtEnd() || (text_[pos_] != '"' && text_[pos_] != '\''))
            return Fail("quoted value expected");
        const char quote = text_[pos_++];
        value->clear();
        while (!AtEnd() && text_[pos_] != quote) {
            const char c = text_[pos_];
            if (c == '<')
                return Fail("'<' in an attribute value");
            if (c == '&') {
                if (!Reference(value))
                    return false;
                continue;
            }
            *value += IsSpace(c) ? ' ' : c;
            ++pos_;
        }
        if (AtEnd())
            return Fail("unterminated attribute value");
        ++pos_;
        return true;
    }

    bool Equals()
    {
        SkipSpace();
        if (AtEnd() || text_[pos_] != '=')
            return Fail("'=' expected");
        ++pos_;
        SkipSpace();
        return true;
    }

    // <?xml version="1.x" [encoding="..."] [standalone="yes|no"] ?>
    bool Declaration()
    {
        pos_ += 5;
        static const char *const kKeys[] = {"version", "encoding", "standalone"};
        size_t next = 0;  // the first key still allowed, in this order
        for (;;) {
            const bool spaced = SkipSpace();
            if (Ahead("?>"))
                break;
            std::string key, value;
            if (!spaced)
                return Fail("white space expected in the XML declaration");
            if (!Name(&key) || !Equals() || !Quoted(&value))
                return false;
            size_t k = 0;
            while (k < 3 && key != kKeys[k])
                ++k;
            if (k == 3)
                return Fail("unexpected " + key + " in the XML declaration");
            if (k < next || (next == 0 && k != 0))
                return Fail(next == 0 ? "version expected first" : key + " out of order or twice");
            if (k == 0 && (value.size() < 3 || value.compare(0, 2, "1.") != 0
                           || value.find_first_not_of("0123456789", 2) != std::string::npos))
                return Fail("bad XML version " + value);
            if (k == 2 && value != "yes" && value != "no")
                return Fail("standalone must be yes or no");
            next = k + 1;
        }
        if (next == 0)
            return Fail("XML declaration without version");
        pos_ += 2;
        return true;
    }

    bool Comment()
    {
        pos_ += 4;
        const size_t end = text_.find("--", pos_);
        if (end == std::string::npos)
            return Fail("unterminated comment");
        pos_ = end;
        if (!Ahead("-->"))
            return Fail("'--' inside a comment");
        pos_ += 3;
        return true;
    }

    bool ProcessingInstruction()
    {
        pos_ += 2;
        std::string target;
        if (!Name(&target))
            return false;
        if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm'
            && (target[2] | 0x20) == 'l')
            return Fail("XML declaration not at the start of the document");
        if (!SkipSpace() && !Ahead("?>"))
            return Fail("white space expected after the target");
        const size_t end = text_.find("?>", pos_);
        if (end == std::string::npos)
            return Fail("unterminated processing instruction");
        pos_ = end + 2;
        return true;
    }

    // Comments, processing instructions and white space around the root.
    bool Misc()
    {
        for (;;) {
            SkipSpace();
            if (Ahead("<!--")) {
                if (!Comment())
                    return false;
            } else if (Ahead("<?")) {
                if (!ProcessingInstruction())
                    return false;
            } else if (Ahead("<!DOCTYPE")) {
                return Fail("document type declarations are not accepted");
            } else {
                return true;
            }
        }
    }

    bool Element(const Scope &outer, int depth, XmlElement *element)
    {
        if (depth > kMaxDepth)
            return Fail("elements nested too deep");
        ++pos_;
        if (!Name(&element->name))
            return false;
        for (;;) {
            const bool spaced = SkipSpace();
            if (AtEnd())
                return Fail("unterminated start tag");
            if (text_[pos_] == '>' || Ahead("/>"))
                break;
            if (!spaced)
                return Fail("white space expected before an attribute");
            std::string key, value;
            if (!Name(&key) || !Equals() || !Quoted(&value))
                return false;
            if (element->Attribute(key))
                return Fail("attribute " + key + " twice");
            element->attributes.emplace_back(key, value);
        }

        Scope scope = outer;
        for (const auto &attribute : element->attributes) {
            const std::string &key = attribute.first;
            if (key == "xmlns") {
                scope[""] = attribute.second;
            } else if (key.compare(0, 6, "xmlns:") == 0) {
                const std::string prefix = key.substr(6);
                if (prefix == "xmlns" || prefix == "xml" || attribute.second.empty())
                    return Fail("bad namespace declaration " + key);
                scope[prefix] = attribute.second;
            }
        }
        std::string prefix;
        if (!SplitName(element->name, &prefix, &element->localName))
            return Fail("bad qualified name " + element->name);
        const auto bound = scope.find(prefix);
        if (!prefix.empty() && bound == scope.end())
            return Fail("unbound prefix " + prefix);
        element->nameSpace = bound != scope.end() ? bound->second : "";
        for (const auto &attribute : element->attributes) {
            std::string attributePrefix, local;
            if (!SplitName(attribute.first, &attributePrefix, &local))
                return Fail("bad qualified name " + attribute.first);
            if (!attributePrefix.empty() && attributePrefix != "xmlns" && !scope.count(attributePrefix))
                return Fail("unbound prefix " + attributePrefix);
        }

        if (Ahead("/>")) {
            pos_ += 2;
            return true;
        }
        ++pos_;
        return Content(scope, depth, element);
    }

    bool Content(const Scope &scope, int depth, XmlElement *element)
    {
        std::string ignored;
        for (;;) {
            if (AtEnd())
                return Fail("element " + element->name + " not closed");
            if (Ahead("</")) {
                pos_ += 2;
                std::string name;
                if (!Name(&name))
                    return false;
                if (name != element->name)
                    return Fail("end tag " + name + " closes " + element->name);
                SkipSpace();
                if (AtEnd() || text_[pos_] != '>')
                    return Fail("'>' expected");
                ++pos_;
                return true;
            }
            if (Ahead("<!--")) {
                if (!Comment())
                    return false;
            } else if (Ahead("<![CDATA[")) {
                const size_t end = text_.find("]]>", pos_);
                if (end == std::string::npos)
                    return Fail("unterminated CDATA section");
                pos_ = end + 3;
            } else if (Ahead("<?")) {
                if (!ProcessingInstruction())
                    return false;
            } else if (Ahead("<")) {
                element->children.emplace_back();
                if (!Element(scope, depth + 1, &element->children.back()))
                    return false;
            } else if (Ahead("&")) {
                if (!Reference(&ignored))
                    return false;
            } else if (Ahead("]]>")) {
                return Fail("']]>' in character data");
            } else {
                ++pos_;
            }
        }
    }

    const std::string &text_;
    size_t pos_ = 0;
};

} // namespace

const std::string *XmlElement::Attribute(const std::string &attributeName) const
{
    for (const auto &attribute : attributes)
        if (attribute.first == attributeName)
            return &attribute.second;
    return nullptr;
}

bool ParseXml(const std::string &document, XmlElement *root, std::string *error)
{
    Reader reader(document);
    *root = XmlElement();
    const bool ok = reader.Document(root);
    *error = reader.error;
    return ok;
}
