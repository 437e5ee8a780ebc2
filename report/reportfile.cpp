#include "reportfile.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "calc/failure.h"

namespace tarvelo {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& name, int err) {
  throw Failure(what + " " + name + ": " + std::strerror(err));
}

// '*' stands for any run of characters, '?' for exactly one; every other
// character, '[' and '\\' included, only for itself.
bool Matches(const char* pattern, const char* name) {
  const char* star = nullptr; // the last '*' seen, to retry from
  const char* resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' || *pattern == *name) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == 0;
}

} // namespace

void DeleteReportFile(const std::string& name) {
  // Every matching entry goes, hidden ones included, as far as unlink allows
  // (a directory stays and later blocks the open).
  if (name.find_first_of("*?") == std::string::npos) {
    ::unlink(name.c_str());
    return;
  }
  DIR* dir = ::opendir(".");
  if (!dir) return;
  while (dirent* e = ::readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (Matches(name.c_str(), e->d_name)) ::unlink(e->d_name);
  }
  ::closedir(dir);
}

ReportFile::~ReportFile() {
  if (file_) std::fclose(file_);
}

void ReportFile::Open(const std::string& name) {
  Close();
  DeleteReportFile(name);
  file_ = std::fopen(name.c_str(), "wb");
  if (!file_) Fail("Cannot create", name, errno);
  // Large buffer: a 1,000-year schedule is a few hundred thousand pieces.
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
}

void ReportFile::Write(std::string_view piece) {
  if (!file_) throw Failure("File not open");
  if (piece.empty()) return;
  if (std::fwrite(piece.data(), 1, piece.size(), file_) != piece.size() || std::ferror(file_))
    throw Failure(std::string("Write failed: ") + std::strerror(errno));
}

void ReportFile::Close() {
  if (!file_) return;
  std::FILE* f = file_;
  file_ = nullptr;
  const bool bad = std::ferror(f) != 0;
  if (std::fclose(f) != 0 || bad) throw Failure(std::string("Write failed: ") + std::strerror(errno));
}

} // namespace tarvelo
