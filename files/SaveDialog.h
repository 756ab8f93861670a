// The Save dialog of the form editor: the return's name and description, the overwrite
// question and the write. The caller restores its own key bar and screen afterwards.
#pragma once

// 1 when the return was written, 0 when the user left without writing.
int saveDialog();
