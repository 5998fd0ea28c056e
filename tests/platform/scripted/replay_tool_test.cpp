// The replay tool run as the program it is: a script file in, the final state out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zrvk {
namespace {

// output holds standard output only; status stays -1 when the pipe cannot be opened or the tool
// does not end by exiting.
struct ToolRun {
  std::string output;
  int status = -1;
};

ToolRun run_tool(const std::string& arguments) {
  ToolRun run;
  // The command goes through the shell, so arguments may carry redirections such as "< file" or
  // "2>/dev/null". ZRVK_REPLAY_PATH must be defined when this file is compiled.
  const std::string command = std::string(ZRVK_REPLAY_PATH) + " " + arguments;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

std::string script_file(const std::string& name, const std::string& script) {
  const std::string path = ::testing::TempDir() + name;
  // Binary mode keeps the line ends as written, and the temporary stream is destroyed, flushing
  // the file, before the path is returned for the tool to read.
  std::ofstream(path, std::ios::binary) << script;
  return path;
}

std::string rows(int count, const std::string& row) {
  std::string out;
  for (int i = 0; i < count; ++i) out += row + "\n";
  return out;
}

TEST(ReplayTool, PrintsTheFinalStateOfAScriptFile) {
  // enter 6 in the menu leads to the screen below; the script ends there, so the exit line is "-".
  const std::string path = script_file("zrvk_about.txt", "# the About screen\nenter 6\n");
  const ToolRun run = run_tool(path);
  EXPECT_EQ(run.status, 0);

  const std::string blank(80, ' ');
  // Written text is grey (7) and the rest of its row white (f). The counts 25, 16 and 38 are the
  // lengths of the three text rows, and row 24, where the cursor stands, is grey across.
  auto grey_then_white = [](int n) {
    return std::string(static_cast<std::size_t>(n), '7') +
           std::string(80 - static_cast<std::size_t>(n), 'f');
  };
  // Pads s with blanks to the 80 columns between the bars; s must not be longer than 80.
  auto text = [&](const std::string& s) { return "|" + s + blank.substr(s.size()) + "|\n"; };
  std::string expected =
      "title: Zorvak ZRVK, v. 1.1\n"
      "screen: 80x25\n"
      "cursor: 24,1\n"
      "exit: -\n";
  expected += text("");
  expected += text(" Version 1.1 - 2025-12-06");
  expected += text(" Author: Ostrand");
  expected += rows(21, "|" + blank + "|");
  expected += text("  Press any key to return back to menu");
  expected += "fg:\n";
  expected += rows(1, grey_then_white(0));
  expected += rows(1, grey_then_white(25));
  expected += rows(1, grey_then_white(16));
  expected += rows(20, grey_then_white(0));
  expected += rows(1, grey_then_white(80));
  expected += rows(1, grey_then_white(38));
  expected += "bg:\n";
  expected += rows(25, std::string(80, '0'));
  EXPECT_EQ(run.output, expected);
}

// The lines of the output from the one that starts with `from` up to, not including, the
// next one that starts with `to`.
std::vector<std::string> section(const std::string& output, const std::string& from,
                                 const std::string& to) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    // rfind at position 0 can only match at the start, so each test means "starts with". The from
    // line itself is left out, and without a to line the section runs to the end of the output.
    if (inside && line.rfind(to, 0) == 0) break;
    if (inside) lines.push_back(line);
    if (!inside && line.rfind(from, 0) == 0) inside = true;
  }
  return lines;
}

TEST(ReplayTool, BoxLinesAndTheTallScreen) {
  const std::string overflow =
      script_file("zrvk_boxes.txt",
                  "enter 5\nenter 12\nenter 100\nenter 30\nenter 1E308\nenter -1E308\nenter 1\n"
                  "enter 45\nanswer Yes\nanswer No\n");
  const ToolRun boxes = run_tool(overflow);
  EXPECT_EQ(boxes.status, 0);
  // Between the exit line and the first page row come only box lines, one per box in order: the
  // first takes the queued Yes, the second the No.
  EXPECT_EQ(section(boxes.output, "exit:", "|"),
            (std::vector<std::string>{
                "box: Unhandled Error #5 - zrvk | Line: 351 (in main module) | Illegal function "
                "call | Continue? -> Yes",
                "box: Unhandled Error #5 - zrvk | Line: 353 (in main module) | Illegal function "
                "call | Continue? -> No"}))
      << boxes.output;
  EXPECT_NE(boxes.output.find("\nexit: 0\n"), std::string::npos);

  const ToolRun tall = run_tool(script_file("zrvk_tall.txt", "enter 3\n"));
  EXPECT_EQ(tall.status, 0);
  EXPECT_NE(tall.output.find("\nscreen: 80x30\n"), std::string::npos) << tall.output;
  const std::vector<std::string> rows = section(tall.output, "exit:", "fg:");
  const std::vector<std::string> fg = section(tall.output, "fg:", "bg:");
  // No output line starts with "-", so the background section runs to the end of the output.
  const std::vector<std::string> bg = section(tall.output, "bg:", "-");
  // Each section has 30 lines, one per row of the tall screen.
  EXPECT_EQ(rows.size(), 30u);
  EXPECT_EQ(fg.size(), 30u);
  EXPECT_EQ(bg.size(), 30u);
  for (const std::string& row : rows) EXPECT_EQ(row.front(), '|');
  for (const std::string& row : fg) EXPECT_EQ(row.size(), 80u);
}

TEST(ReplayTool, ReadsStandardInputWithoutAFile) {
  const std::string path = script_file("zrvk_exit.txt", "enter 7\n");
  // With no file argument the tool reads the script from standard input, here redirected by the
  // shell.
  const ToolRun run = run_tool("< " + path);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("title: Zorvak ZRVK, v. 1.1\nscreen: 80x25\ncursor: 17,1\nexit: 0\n|"),
            std::string::npos)
      << run.output;
}

TEST(ReplayTool, ScriptErrorsAndMissingFilesFailWithStatusTwo) {
  const std::string path = script_file("zrvk_bad.txt", "enter 6\nwave hands\n");
  const ToolRun bad = run_tool(path);
  // A script error exits with status 2 and prints its error line on standard output.
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.output, "error: line 2: unknown command: wave\n");
  // A missing script file also exits with 2; standard error is discarded here, and nothing reaches
  // standard output.
  const ToolRun missing = run_tool(::testing::TempDir() + "zrvk_no_such_script.txt 2>/dev/null");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.output, "");
}

}  // namespace
}  // namespace zrvk
