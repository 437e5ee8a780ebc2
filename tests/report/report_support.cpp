#include "report_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarvelo::testing {

void ScratchDir::SetUp() {
  char buf[4096];
  previous_ = ::getcwd(buf, sizeof buf) ? buf : "/";
  std::string templ = (std::filesystem::temp_directory_path() / "tarvelo-report-XXXXXX").string();
  ASSERT_NE(::mkdtemp(templ.data()), nullptr);
  dir_ = templ;
  ASSERT_EQ(::chdir(dir_.c_str()), 0);
}

void ScratchDir::TearDown() {
  ASSERT_EQ(::chdir(previous_.c_str()), 0);
  std::error_code ec;
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(dir_, ec);
}

std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

bool Exists(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0;
}

} // namespace tarvelo::testing
