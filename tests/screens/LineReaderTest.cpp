// Reading text files line by line: line feeds end lines, carriage returns vanish, Ctrl-Z and
// the end of the file end it, an unterminated last line is lost, long lines are cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "screens/LineReader.h"

using LineReaderTest = ScreensTest;

TEST_F(LineReaderTest, Cases) {
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\rc\n", {"a", "bc"}},
        {"a\nunterminated", {"a"}},
        {"a\n\x1a" "b\n", {"a"}},
        {"a\nb\x1a\n", {"a"}},  // Ctrl-Z inside a line ends the file there
        {"\n\n", {"", ""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        writeFile("L.TXT", c.content);
        FileHandle h = dosOpen("C:L.TXT", OpenMode::Read);
        ASSERT_NE(h, NoFile);
        LineReader reader;
        openLineReader(reader, h);
        char line[MaxTextLine + 1];
        std::vector<std::string> got;
        while (readTextLine(reader, line, sizeof line)) got.push_back(line);
        EXPECT_EQ(readTextLine(reader, line, sizeof line), 0);  // stays at the end
        dosClose(h);
        EXPECT_EQ(got, c.lines) << testing::PrintToString(c.content);
    }
}

TEST_F(LineReaderTest, LongLinesAreCutAndFlagged) {
    // Longer than the reader's own buffer, so the line spans several reads.
    writeFile("L.TXT", std::string(3 * sizeof(LineReader{}.buffer) + 100, 'x') + "\nshort\n");
    FileHandle h = dosOpen("C:L.TXT", OpenMode::Read);
    ASSERT_NE(h, NoFile);
    LineReader reader;
    openLineReader(reader, h);
    char line[MaxTextLine + 1];
    bool overlong = false;
    ASSERT_EQ(readTextLine(reader, line, sizeof line, &overlong), 1);
    EXPECT_EQ(std::string(line), std::string(MaxTextLine, 'x'));
    EXPECT_TRUE(overlong);
    ASSERT_EQ(readTextLine(reader, line, sizeof line, &overlong), 1);
    EXPECT_STREQ(line, "short");
    EXPECT_FALSE(overlong);
    dosClose(h);
}
