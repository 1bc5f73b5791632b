// "\n" as "\r\n", piece by piece into a buffer of a given room: whole
// characters only, never a byte beyond the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_ends.h"

namespace {

// The pieces CopyWithCarriageReturns makes of text in a buffer of room
// bytes (exactly that many, so a write beyond them is caught by the
// sanitizer build), joined by "|".
std::string Pieces(const std::string &text, size_t room)
{
    std::string pieces;
    const char *rest = text.c_str();
    while (*rest) {
        std::vector<char> out(room);
        const char *before = rest;
        const size_t used = CopyWithCarriageReturns(out.data(), room, &rest);
        if (rest == before)
            return pieces + "|stuck";
        if (!pieces.empty())
            pieces += "|";
        pieces.append(out.data(), used);
    }
    return pieces;
}

TEST(LineEnds, EachLineFeedGetsItsCarriageReturnWhole)
{
    const struct {
        const char *text;
        size_t room;
        const char *pieces;
    } cases[] = {
        {"", 8, ""},
        {"plain text", 64, "plain text"},
        {"a\nb\n", 64, "a\r\nb\r\n"},
        {"\n\n", 64, "\r\n\r\n"},
        {"ab\n", 3, "ab|\r\n"},     // the pair does not fit after "ab"
        {"a\nb", 3, "a\r\n|b"},     // the pair fits exactly
        {"\n\n\n", 2, "\r\n|\r\n|\r\n"},
        {"\n\n\n", 3, "\r\n|\r\n|\r\n"},
        {"abcdef", 2, "ab|cd|ef"},
        {"x\r\n", 8, "x\r\r\n"},    // as the C library's text mode writes it
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.room);
        EXPECT_EQ(c.pieces, Pieces(c.text, c.room));
    }
}

} // namespace
