#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace tarvelo {

// Removes every directory entry in the working directory that `name` matches
// ('*' any run of characters, '?' one character, all else literal), hidden
// ones included, as far as the file system allows; a delete that fails is not
// a failure.
void DeleteReportFile(const std::string& name);

// The one text file through which every report is written, piece by piece,
// with nothing added between pieces.
class ReportFile {
public:
  ReportFile() = default;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  // Closes without throwing; a failed flush is lost (use Close to see it).
  ~ReportFile();

  // DeleteReportFile(name), then creates it anew and empty. Throws Failure
  // when it cannot be created.
  void Open(const std::string& name);
  // Throws Failure when the file is not open or the write fails.
  void Write(std::string_view piece);
  // Closes the file; throws Failure when buffered bytes cannot be flushed.
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

private:
  std::FILE* file_ = nullptr;
};

} // namespace tarvelo
