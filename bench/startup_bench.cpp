// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from spawning the program to its first painted window, beside a
// minimal Qt window measured the same way in the same run. Both run offscreen
// in a scratch working directory and print "painted" after their first paint;
// the time is taken when that line arrives (manual time), so tearing down does
// not count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string scratch;

// Seconds from spawning `program` until it prints its line; negative on
// failure. `cpuSeconds`: the processor time the program used in all (its
// ending included), which a busy machine disturbs less than the wall time.
double SecondsToFirstPaint(const char* program, double& cpuSeconds) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0)
    return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
      env.emplace_back(*e);
  env.emplace_back("QT_QPA_PLATFORM=offscreen");
  env.emplace_back("TARVELO_QUIT_AFTER_FIRST_PAINT=1");
  std::vector<char*> envp;
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  double seconds = -1;
  if (spawned == 0) {
    std::string got;
    char buffer[64];
    ssize_t n;
    while (got.find("painted\n") == std::string::npos &&
           (n = ::read(out[0], buffer, sizeof buffer)) > 0)
      got.append(buffer, size_t(n));
    if (got.find("painted\n") != std::string::npos)
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int status = 0;
    rusage used{};
    ::wait4(pid, &status, 0, &used);
    cpuSeconds = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                 double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
  }
  ::close(out[0]);
  return seconds;
}

void Measure(benchmark::State& state, const char* program) {
  double cpuTotal = 0;
  for (auto _ : state) {
    double cpu = 0;
    const double seconds = SecondsToFirstPaint(program, cpu);
    cpuTotal += cpu;
    if (seconds < 0) {
      state.SkipWithError("the program did not report its first paint");
      return;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["cpu_ms"] =
      benchmark::Counter(cpuTotal * 1000, benchmark::Counter::kAvgIterations);
}

void BM_Startup(benchmark::State& state) {
  Measure(state, TARVELO_BINARY);
}
void BM_StartupBareWindow(benchmark::State& state) {
  Measure(state, BARE_WINDOW_BINARY);
}

// Run with --benchmark_enable_random_interleaving=true so that both see the
// same machine load.
BENCHMARK(BM_StartupBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3);
BENCHMARK(BM_Startup)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
  // The reports the program writes at start-up land in a scratch folder.
  char folder[] = "/tmp/tarvelo-startup-XXXXXX";
  if (!::mkdtemp(folder))
    return 1;
  scratch = folder;
  if (::chdir(folder) != 0)
    return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* name : {"tarvelo.html", "refi.html"})
    ::unlink((scratch + "/" + name).c_str());
  ::rmdir(folder);
  return 0;
}
