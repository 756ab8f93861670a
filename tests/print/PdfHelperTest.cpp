// The helper program of a statically linked build makes the very PDF that the renderer makes in
// this process, pages, underlines and PC letters alike.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/Platform.h"
#include "print/PdfHelper.h"
#include "print/PdfRenderer.h"

namespace {

TEST(PdfHelperTest, TheHelperMakesThePdfTheRendererMakes) {
    if (access((hostProgramFolder() + "/" + PdfHelperName).c_str(), X_OK) != 0)
        GTEST_SKIP() << "this build links the program dynamically and has no PDF helper";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"one line", "JOHN SMITH\r\n"},
        {"two sheets and an underline", "Form 1040\r_________\r\n\fPage 2\r\n"},
        {"PC letters", "Caf\x82 \x9c 5\r\n"},
        {"nothing", ""},
    };
    for (const auto& c : cases) {
        std::string inProcess, fromHelper;
        ASSERT_EQ(renderPdf(c.bytes, &inProcess), 1) << c.what;
        ASSERT_TRUE(pdfFromHelper(c.bytes, &fromHelper, "nowhere")) << c.what;
        EXPECT_EQ(fromHelper, inProcess) << c.what;
        EXPECT_EQ(fromHelper.substr(0, 5), "%PDF-") << c.what;
    }
}

TEST(PdfHelperTest, ThePipesCarryEveryByte) {
    // More than a pipe holds, so that both ends must loop.
    std::string bytes;
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        _exit(writeWhole(ends[1], bytes) ? 0 : 1);
    }
    close(ends[1]);
    std::string read;
    EXPECT_TRUE(readWhole(ends[0], &read));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read, bytes);
}

}  // namespace
