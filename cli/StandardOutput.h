#pragma once
// Standard output for every command: UTF-8 text, written so that a failed
// write is never lost. On a Windows console the text goes out as UTF-16, as
// the console expects, so that "Zoë" and "Æ" show whatever its code page;
// a pipe or a file gets the UTF-8 bytes.

#include <string>

// Writes `utf8` to standard output; a failure is remembered for FinishOutput.
void WriteOut(const std::string& utf8);

// Whether standard output is a terminal (a console on Windows).
bool OutputIsTerminal();

// Flushes and closes standard output. When any write, the flush or the close
// failed, tells so on standard error and gives EXIT_OUTPUT_FAILED; otherwise
// gives `status`.
int FinishOutput(int status);
