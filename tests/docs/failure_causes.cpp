/* failure_causes.cpp - a reader of C++ source text just deep enough to find
 * the failure causes: comments, preprocessor lines, string and character
 * literals, identifiers and punctuation; function bodies told by a '{'
 * after a parameter list; calls and their arguments. */
#include "failure_causes.h"

#include <map>
#include <set>

namespace {

enum class TokenKind { Identifier, String, Other };

struct Token {
    TokenKind kind;
    std::string text;   /* a string literal's contents, escapes kept as written */
    int line;
};

bool IsIdentifierStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

std::vector<Token> Tokens(const std::string &text)
{
    std::vector<Token> tokens;
    int line = 1;
    bool lineStart = true;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#' && lineStart) {
            /* A preprocessor line, with its continuations. */
            while (i < text.size() && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
        } else if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? text.size() : end + 2;
            for (; i < stop; ++i)
                line += text[i] == '\n';
        } else if (c == '"' || c == '\'') {
            const int at = line;
            std::string contents;
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size())
                    contents += text[i++];
                contents += text[i];
            }
            ++i;
            if (c == '"')
                tokens.push_back({TokenKind::String, contents, at});
            else
                tokens.push_back({TokenKind::Other, "'", at});
            lineStart = false;
        } else if (IsIdentifierStart(c)) {
            const size_t start = i;
            while (i < text.size() && IsIdentifierPart(text[i]))
                ++i;
            tokens.push_back({TokenKind::Identifier, text.substr(start, i - start), line});
            lineStart = false;
        } else {
            tokens.push_back({TokenKind::Other, std::string(1, c), line});
            ++i;
            lineStart = false;
        }
    }
    return tokens;
}

bool Is(const Token &token, const char *text)
{
    return token.kind == TokenKind::Other && token.text == text;
}

/* The index of the bracket that closes the one at open ('(' or '{'), or
 * tokens.size(). */
size_t Closing(const std::vector<Token> &tokens, size_t open)
{
    const char *opening = tokens[open].text == "(" ? "(" : "{";
    const char *closing = tokens[open].text == "(" ? ")" : "}";
    int depth = 0;
    for (size_t i = open; i < tokens.size(); ++i) {
        if (Is(tokens[i], opening))
            ++depth;
        else if (Is(tokens[i], closing) && --depth == 0)
            return i;
    }
    return tokens.size();
}

/* The index of the '(' that the ')' at close ends, or tokens.size(). */
size_t Opening(const std::vector<Token> &tokens, size_t close)
{
    int depth = 0;
    for (size_t i = close + 1; i-- > 0;) {
        if (Is(tokens[i], ")"))
            ++depth;
        else if (Is(tokens[i], "(") && --depth == 0)
            return i;
    }
    return tokens.size();
}

/* The tokens between first and last (exclusive), split at the commas
 * outside brackets. */
std::vector<std::vector<Token>> Split(const std::vector<Token> &tokens, size_t first,
                                      size_t last)
{
    std::vector<std::vector<Token>> parts(1);
    int depth = 0;
    for (size_t i = first; i < last; ++i) {
        const Token &token = tokens[i];
        if (Is(token, "(") || Is(token, "[") || Is(token, "{"))
            ++depth;
        else if (Is(token, ")") || Is(token, "]") || Is(token, "}"))
            --depth;
        if (depth == 0 && Is(token, ",")) {
            parts.emplace_back();
            continue;
        }
        parts.back().push_back(token);
    }
    if (parts.size() == 1 && parts[0].empty())
        parts.clear();
    return parts;
}

/* A parameter's name: its last identifier before a default value. */
std::string ParameterName(const std::vector<Token> &parameter)
{
    std::string name;
    for (const Token &token : parameter) {
        if (Is(token, "="))
            break;
        if (token.kind == TokenKind::Identifier)
            name = token.text;
    }
    return name;
}

/* Words that may stand between a parameter list and the body. */
bool IsQualifier(const Token &token)
{
    static const std::set<std::string> words = {"const", "override", "noexcept", "final"};
    return token.kind == TokenKind::Identifier && words.count(token.text) != 0;
}

struct Function {
    std::string name;
    std::vector<std::string> parameters;
};

/* The function whose body the '{' at open starts, if it starts one. */
bool BodyOf(const std::vector<Token> &tokens, size_t open, Function *function)
{
    size_t close = open;
    while (close > 0 && IsQualifier(tokens[close - 1]))
        --close;
    if (close == 0 || !Is(tokens[close - 1], ")"))
        return false;
    const size_t paren = Opening(tokens, close - 1);
    if (paren == tokens.size() || paren == 0 || tokens[paren - 1].kind != TokenKind::Identifier)
        return false;
    function->name = tokens[paren - 1].text;
    function->parameters.clear();
    for (const std::vector<Token> &parameter : Split(tokens, paren + 1, close - 1))
        function->parameters.push_back(ParameterName(parameter));
    return true;
}

/* The file's named texts, `const char NAME[] = "...";`: a cause may be
 * passed by such a name. */
using NamedTexts = std::map<std::string, std::string>;

NamedTexts NamedTextsOf(const std::vector<Token> &tokens)
{
    NamedTexts named;
    for (size_t i = 2; i + 4 < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Identifier || tokens[i - 1].text != "char" ||
            tokens[i - 2].text != "const" || !Is(tokens[i + 1], "[") || !Is(tokens[i + 2], "]") ||
            !Is(tokens[i + 3], "="))
            continue;
        std::string text;
        size_t k = i + 4;
        for (; k < tokens.size() && tokens[k].kind == TokenKind::String; ++k)
            text += tokens[k].text;
        if (k > i + 4 && k < tokens.size() && Is(tokens[k], ";"))
            named[tokens[i].text] = text;
    }
    return named;
}

/* Which argument of which function is a cause. */
using CauseTakers = std::map<std::string, size_t>;

struct Pass {
    CauseReading reading;
    CauseTakers found;   /* functions found passing a parameter on as a cause */
};

/* The cause argument of a call: each run of adjacent literals is a cause;
 * else a named text of the file; else one of the function's parameters
 * passed on; else unreadable. */
void TakeArgument(const std::vector<Token> &argument, const Function &function,
                  const NamedTexts &named, const std::string &where, Pass *pass)
{
    bool literal = false;
    std::string cause;
    for (size_t i = 0; i <= argument.size(); ++i) {
        if (i < argument.size() && argument[i].kind == TokenKind::String) {
            cause += argument[i].text;
            literal = true;
            continue;
        }
        if (!cause.empty() || (i > 0 && argument[i - 1].kind == TokenKind::String))
            pass->reading.causes.push_back({cause, where});
        cause.clear();
    }
    if (literal)
        return;
    if (argument.size() == 1 && named.count(argument[0].text)) {
        pass->reading.causes.push_back({named.at(argument[0].text), where});
        return;
    }
    if (argument.size() == 1 && argument[0].kind == TokenKind::Identifier) {
        for (size_t k = 0; k < function.parameters.size(); ++k) {
            if (function.parameters[k] == argument[0].text) {
                pass->found[function.name] = k;
                return;
            }
        }
    }
    pass->reading.unreadable.push_back(where);
}

void ReadFile(const SourceFile &file, const CauseTakers &takers, Pass *pass)
{
    const std::vector<Token> tokens = Tokens(file.text);
    const NamedTexts named = NamedTextsOf(tokens);
    Function function;
    size_t bodyEnd = 0;   /* the body being read ends at this '}' */
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        if (i >= bodyEnd) {
            if (Is(token, "{") && BodyOf(tokens, i, &function))
                bodyEnd = Closing(tokens, i);
            continue;
        }
        if (token.kind != TokenKind::Identifier || i + 1 >= tokens.size() ||
            !Is(tokens[i + 1], "(") || !takers.count(token.text))
            continue;
        const size_t close = Closing(tokens, i + 1);
        const std::vector<std::vector<Token>> arguments = Split(tokens, i + 2, close);
        const size_t k = takers.at(token.text);
        const std::string where = file.name + ":" + std::to_string(token.line);
        if (k < arguments.size())
            TakeArgument(arguments[k], function, named, where, pass);
        else
            pass->reading.unreadable.push_back(where);
    }
}

} // namespace

CauseReading NotedCauses(const std::vector<SourceFile> &sources, const std::string &noteFunction)
{
    CauseTakers takers = {{noteFunction, 0}};
    for (;;) {
        Pass pass;
        for (const SourceFile &file : sources)
            ReadFile(file, takers, &pass);
        bool grown = false;
        for (const auto &taker : pass.found)
            grown = takers.insert(taker).second || grown;
        if (!grown)
            return pass.reading;
    }
}

std::string CauseOfCell(const std::string &cell)
{
    const size_t open = cell.find('"');
    const size_t close = open == std::string::npos ? open : cell.find('"', open + 1);
    if (close == std::string::npos)
        return std::string();
    std::string cause = cell.substr(open + 1, close - open - 1);
    const size_t error = cause.rfind(" (error ");
    if (error != std::string::npos && cause.back() == ')')
        cause.erase(error);
    return cause;
}
