// The main of every test program. The game keeps its state in namespaces for the whole of a run, so a test that ran
// after another in the same process would start from where that one left the game. Each selected test therefore runs
// in a process of its own, forked before any test has run, at most one for each core at a time.
//
// What the runner promises:
// - A test is passed only when its process ran the test and the program to their end, the test passed and the process
//   then exited with 0. A test that leaves early, by `exit`, `_exit` or a signal, fails and the runner says how it
//   ended. A failure outside a test's body, in its suite's SetUpTestSuite or TearDownTestSuite or in a global
//   environment, fails the test, in the report as on the console.
// - A test that runs longer than its time limit is ended, together with its process group, and fails by name: a
//   process that left the group, by `setsid` or `setpgid`, is not ended. The limit is 120 s; the environment variable
//   OREHOLM_TEST_TIME_LIMIT sets it as a finite number of seconds, no shorter than a millisecond. However the runner
//   ends, even by SIGKILL, and whatever the tests do with their signals, the process group of every running test ends
//   with it.
// - A test's process holds no file of another test's, and a program that a test starts inherits neither the file of
//   the test's output nor that of its result.
// - Which tests run is what Google Test itself chooses, in a process that stops before it runs any: the filter, the
//   disabled prefix of suite or test and the shard given by GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX.
// - A skipped test is reported as skipped and does not fail the program; a disabled one is counted as disabled.
// - --gtest_output=xml[:FILE] writes one report, of every test chosen, each with its result. Other formats,
//   --gtest_repeat and --gtest_fail_fast ask for what a process of its own for each test cannot give, and are refused,
//   as is a time limit that is no such number, however many tests are chosen.
// A program asked for no more than one test and for no report, as CTest asks, or for --gtest_list_tests or --help, is
// Google Test run in place: it has no time limit of its own, as CTest keeps its own. Run in place, a program that
// leaves by `exit` while its tests run exits with 1, but one that leaves by `_exit(0)` cannot be told from one that
// passed.

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTimeLimitVariable = "OREHOLM_TEST_TIME_LIMIT";
constexpr std::chrono::seconds kDefaultTimeLimit(120);
constexpr std::chrono::milliseconds kShortestTimeLimit(1);
constexpr const char* kPrematureExitVariable = "TEST_PREMATURE_EXIT_FILE";
constexpr auto kPollInterval = std::chrono::milliseconds(2);

// ---------------------------------------------------------------------------------------------------------------
// In every process that runs tests: leaving before the end fails.

pid_t process_running_tests = 0;

class EndOfRun : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& /*unit*/) override { process_running_tests = getpid(); }
    void OnTestProgramEnd(const testing::UnitTest& /*unit*/) override { process_running_tests = 0; }
};

/// Run at `exit`. A process forked by a test is not the one running the tests, and leaves as it likes.
void fail_when_left_early() {
    if (process_running_tests != getpid()) return;
    std::fflush(stdout);
    std::fputs("\nThe test program left before its tests had run to their end.\n", stderr);
    _exit(EXIT_FAILURE);
}

// ---------------------------------------------------------------------------------------------------------------
// The report, in the form Google Test writes it.

bool is_xml_character(unsigned char c) {
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '\'': out += "&apos;"; break;
            case '"': out += "&quot;"; break;
            case '\t': out += "&#x09;"; break;
            case '\n': out += "&#x0A;"; break;
            case '\r': out += "&#x0D;"; break;
            default:
                if (is_xml_character(static_cast<unsigned char>(c))) out += c;
        }
    }
    return out;
}

std::string cdata(std::string_view text) {
    std::string out = "<![CDATA[";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "]]>") {
            out += "]]>]]&gt;<![CDATA[";
            i += 2;
        } else if (is_xml_character(static_cast<unsigned char>(text[i]))) {
            out += text[i];
        }
    }
    return out + "]]>";
}

std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}

std::string seconds(long long milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(milliseconds) / 1000);
    return text;
}

std::string iso8601(long long epoch_milliseconds) {
    const std::time_t time = static_cast<std::time_t>(epoch_milliseconds / 1000);
    std::tm local{};
    localtime_r(&time, &local);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03lld", epoch_milliseconds % 1000);
    return text;
}

long long epoch_milliseconds_now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string location(const testing::TestPartResult& part) {
    if (part.file_name() == nullptr) return "unknown file";
    return part.line_number() < 0 ? part.file_name()
                                  : std::string(part.file_name()) + ":" + std::to_string(part.line_number());
}

/// `outside` names where a failure that is no test's own happened; it is empty for the test's own results.
std::string part_xml(const testing::TestPartResult& part, const std::string& outside = "") {
    const std::string where = outside + location(part);
    const std::string element = part.skipped() ? "skipped" : "failure";
    const std::string type = part.skipped() ? "" : attribute("type", "");
    return "      <" + element + attribute("message", where + "\n" + part.summary()) + type + ">" +
           cdata(where + "\n" + part.message()) + "</" + element + ">\n";
}

std::string properties_xml(const testing::TestResult& result) {
    if (result.test_property_count() == 0) return "";
    std::string xml = "      <properties>\n";
    for (int i = 0; i < result.test_property_count(); ++i) {
        const testing::TestProperty& property = result.GetTestProperty(i);
        xml += "        <property" + attribute("name", property.key()) + attribute("value", property.value()) + "/>\n";
    }
    return xml + "      </properties>\n";
}

/// The opening of a test's element up to its result, which differs between a test that ran and one that did not.
std::string test_case_head(const testing::TestInfo& test) {
    std::string xml = "    <testcase" + attribute("name", test.name());
    if (test.value_param() != nullptr) xml += attribute("value_param", test.value_param());
    if (test.type_param() != nullptr) xml += attribute("type_param", test.type_param());
    return xml + attribute("file", test.file()) + attribute("line", std::to_string(test.line()));
}

/// A test that failed without a word from its process: why it failed, after all that it printed.
std::string failed_test_xml(const testing::TestInfo& test, const std::string& why, const std::string& output,
                            long long milliseconds, long long start_epoch_milliseconds) {
    return test_case_head(test) + attribute("status", "run") + attribute("result", "completed") +
           attribute("time", seconds(milliseconds)) + attribute("timestamp", iso8601(start_epoch_milliseconds)) +
           attribute("classname", test.test_suite_name()) + ">\n      <failure" + attribute("message", why) +
           attribute("type", "") + ">" + cdata(output + why) + "</failure>\n    </testcase>\n";
}

std::string disabled_test_xml(const testing::TestInfo& test, long long start_epoch_milliseconds) {
    return test_case_head(test) + attribute("status", "notrun") + attribute("result", "suppressed") +
           attribute("time", seconds(0)) + attribute("timestamp", iso8601(start_epoch_milliseconds)) +
           attribute("classname", test.test_suite_name()) + " />\n";
}

/// The failures that no test's result holds, each as a failure of the test that ran in the process: those of its
/// suite's SetUpTestSuite or TearDownTestSuite, of a global environment and of what ran before the tests.
std::string outside_failures_xml(const testing::UnitTest& unit) {
    std::string xml;
    const auto add = [&xml](const testing::TestResult& result, const std::string& outside) {
        for (int i = 0; i < result.total_part_count(); ++i) {
            if (result.GetTestPartResult(i).failed()) xml += part_xml(result.GetTestPartResult(i), outside);
        }
    };
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        add(suite.ad_hoc_test_result(),
            "Outside the test, in SetUpTestSuite or TearDownTestSuite of " + std::string(suite.name()) + ": ");
    }
    add(unit.ad_hoc_test_result(), "Outside the test, in a global environment or before the tests: ");
    return xml;
}

/// `outside` holds the failures outside the test's body, which make it fail whatever became of the test.
std::string ran_test_xml(const testing::TestInfo& test, const std::string& outside) {
    const testing::TestResult& result = *test.result();
    // A test that Google Test skipped for a failure before it never started: it is dated as the program.
    const long long start =
        result.start_timestamp() > 0 ? result.start_timestamp() : testing::UnitTest::GetInstance()->start_timestamp();
    std::string xml = test_case_head(test) + attribute("status", "run") +
                      attribute("result", result.Skipped() && outside.empty() ? "skipped" : "completed") +
                      attribute("time", seconds(result.elapsed_time())) + attribute("timestamp", iso8601(start)) +
                      attribute("classname", test.test_suite_name());
    std::string body = outside;
    for (int i = 0; i < result.total_part_count(); ++i) {
        const testing::TestPartResult& part = result.GetTestPartResult(i);
        if (part.failed() || part.skipped()) body += part_xml(part);
    }
    body += properties_xml(result);
    return body.empty() ? xml + " />\n" : xml + ">\n" + body + "    </testcase>\n";
}

/// Where Google Test would write the report asked for by `--gtest_output=xml[:FILE]`.
std::filesystem::path report_path(const std::string& flag, const std::string& program) {
    const std::size_t colon = flag.find(':');
    if (colon == std::string::npos) return std::filesystem::current_path() / "test_detail.xml";
    std::filesystem::path path = flag.substr(colon + 1);
    if (!flag.ends_with('/')) return path;
    const std::string stem = std::filesystem::path(program).filename().string();
    for (int number = 0;; ++number) {
        const std::string name = number == 0 ? stem : stem + "_" + std::to_string(number);
        if (!std::filesystem::exists(path / (name + ".xml"))) return path / (name + ".xml");
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Choosing the tests.

struct Chosen {
    const testing::TestInfo* test = nullptr;
    bool runs = false;  // False for a disabled test that the filter lets through: reported, not run.

    std::string name() const { return std::string(test->test_suite_name()) + "." + test->name(); }
};

struct Choice {
    std::vector<Chosen> tests;
    int random_seed = 0;
    bool help = false;  // Google Test was asked for its help, which it has printed, and chooses no tests.

    std::size_t running() const {
        return static_cast<std::size_t>(
            std::count_if(tests.begin(), tests.end(), [](const Chosen& c) { return c.runs; }));
    }
};

std::vector<const testing::TestInfo*> every_test() {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::vector<const testing::TestInfo*> tests;
    for (int suite_index = 0; suite_index < unit.total_test_suite_count(); ++suite_index) {
        const testing::TestSuite& suite = *unit.GetTestSuite(suite_index);
        for (int test_index = 0; test_index < suite.total_test_count(); ++test_index) {
            tests.push_back(suite.GetTestInfo(test_index));
        }
    }
    return tests;
}

/// Writes, once Google Test has chosen the tests of the run, which of every test it chose, and leaves.
class Chooser : public testing::EmptyTestEventListener {
public:
    explicit Chooser(std::FILE* out) : out_(out) {}

private:
    void OnTestIterationStart(const testing::UnitTest& unit, int /*iteration*/) override {
        std::fprintf(out_, "%d\n=", unit.random_seed());
        for (const testing::TestInfo* test : every_test()) {
            std::fputc(test->should_run() ? 'r' : test->is_reportable() ? 'd' : '-', out_);
        }
        std::fputs("\nend\n", out_);
        std::fflush(out_);
        _exit(EXIT_SUCCESS);
    }

    std::FILE* out_;
};

/// A file of the runner's own, which no program that a test starts inherits.
std::FILE* private_file() {
    std::FILE* file = std::tmpfile();
    if (file != nullptr) fcntl(fileno(file), F_SETFD, FD_CLOEXEC);
    return file;
}

std::string read_all(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    return text;
}

/// Forks a process in which Google Test chooses the tests by its own rules and stops before running them.
std::optional<Choice> choose_tests() {
    std::FILE* list = private_file();
    if (list == nullptr) return std::nullopt;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv(kPrematureExitVariable);
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        delete listeners.Release(listeners.default_result_printer());
        delete listeners.Release(listeners.default_xml_generator());
        listeners.Append(new Chooser(list));
        GTEST_FLAG_SET(shuffle, false);  // So that the tests are listed in the order the runner lists them.
        // Returns only when the choice was never made: with 0 when Google Test was asked for its help.
        if (RUN_ALL_TESTS() == 0) {
            std::fputs("help\n", list);
            std::fflush(list);
            _exit(EXIT_SUCCESS);
        }
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    const bool chosen = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::string listed = read_all(list);
    std::fclose(list);
    if (chosen && listed == "help\n") return Choice{.help = true};
    std::istringstream text(listed);
    Choice choice;
    std::string marks, end;
    if (!chosen || !(text >> choice.random_seed >> marks >> end) || end != "end") return std::nullopt;
    const std::vector<const testing::TestInfo*> tests = every_test();
    marks.erase(0, 1);
    if (marks.size() != tests.size()) return std::nullopt;
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (marks[i] != '-') choice.tests.push_back({.test = tests[i], .runs = marks[i] == 'r'});
    }
    return choice;
}

// ---------------------------------------------------------------------------------------------------------------
// In a test's own process: what became of the test, written once the program has run to its end.

class Record : public testing::EmptyTestEventListener {
public:
    Record(std::FILE* out, const testing::TestInfo& test, bool with_report)
        : out_(out), test_(test), with_report_(with_report) {}

private:
    void OnTestEnd(const testing::TestInfo& test) override {
        verdict_ = test.result()->Skipped() ? "skipped" : test.result()->Passed() ? "passed" : "failed";
    }

    void OnTestProgramEnd(const testing::UnitTest& unit) override {
        if (verdict_.empty()) verdict_ = "absent";
        if (unit.Failed()) verdict_ = "failed";
        const std::string report = with_report_ ? ran_test_xml(test_, outside_failures_xml(unit)) : "";
        std::fprintf(out_, "%s\n", verdict_.c_str());
        std::fwrite(report.data(), 1, report.size(), out_);
        std::fflush(out_);
    }

    std::FILE* out_;
    const testing::TestInfo& test_;
    bool with_report_;
    std::string verdict_;
};

// ---------------------------------------------------------------------------------------------------------------
// Running each test alone.

enum class Outcome { Passed, Skipped, Failed };

struct Ended {
    Outcome outcome = Outcome::Failed;
    long long milliseconds = 0;
    std::string why;     // Why a test failed, when its own output cannot say.
    std::string report;  // The test's element in the report.
};

struct Child {
    std::size_t index = 0;  // In the choice.
    std::FILE* output = nullptr;
    std::FILE* record = nullptr;
    int lifeline = -1;      // The writing end of a pipe whose reading end the test's process holds.
    int lifeline_end = -1;  // That reading end.
    Clock::time_point start;
    long long start_epoch_milliseconds = 0;
    bool overdue = false;
};

struct Settings {
    Clock::duration time_limit{};
    std::optional<std::filesystem::path> report;
};

class Runner {
public:
    Runner(Choice choice, Settings settings) : choice_(std::move(choice)), settings_(std::move(settings)) {}

    int run();

private:
    void start(std::size_t index);
    [[noreturn]] void run_in_child(const Chosen& chosen, const Child& child);
    void end_overdue();
    void finish(pid_t pid);
    Ended judge(const Child& child, int status, const std::string& output) const;
    void print(const Chosen& chosen, const Ended& ended, const std::string& output) const;
    int summary() const;
    bool write_report() const;

    Choice choice_;
    Settings settings_;
    pid_t runner_ = getpid();
    Clock::time_point start_ = Clock::now();
    long long start_epoch_milliseconds_ = epoch_milliseconds_now();
    std::map<pid_t, Child> running_;
    std::map<std::size_t, Ended> ended_;
};

int Runner::run() {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < choice_.tests.size(); ++i) {
        if (choice_.tests[i].runs) order.push_back(i);
    }
    if (GTEST_FLAG_GET(shuffle)) {
        std::printf("Note: Randomizing tests' orders with a seed of %d .\n", choice_.random_seed);
        std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<std::uint32_t>(choice_.random_seed)));
    }
    const std::size_t most_at_once = std::max(1U, std::thread::hardware_concurrency());
    std::printf("[==========] Running %zu tests, each in a process of its own, %zu at a time.\n", order.size(),
                most_at_once);
    std::fflush(stdout);
    prctl(PR_SET_CHILD_SUBREAPER, 1);  // What a test leaves behind becomes the runner's, to end and to reap.
    auto next = order.begin();
    while (next != order.end() || !running_.empty()) {
        while (next != order.end() && running_.size() < most_at_once) start(*next++);
        // Which process ended, left unreaped, so that a test's group can be ended while its leader still holds the
        // group's number.
        siginfo_t ended{};
        const bool any = waitid(P_ALL, 0, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid > 0;
        if (any) finish(ended.si_pid);
        end_overdue();
        if (!any) std::this_thread::sleep_for(kPollInterval);
    }
    const bool reported = write_report();
    return summary() == EXIT_SUCCESS && reported ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Runner::start(std::size_t index) {
    Child child{.index = index, .output = private_file(), .record = private_file()};
    std::array<int, 2> lifeline{-1, -1};
    const bool ready = child.output != nullptr && child.record != nullptr && pipe(lifeline.data()) == 0;
    child.lifeline_end = lifeline[0];
    child.lifeline = lifeline[1];
    std::fflush(nullptr);
    const pid_t pid = ready ? fork() : -1;
    if (pid == 0) run_in_child(choice_.tests[index], child);
    close(child.lifeline_end);
    child.start = Clock::now();
    child.start_epoch_milliseconds = epoch_milliseconds_now();
    if (pid > 0) {
        setpgid(pid, pid);
        running_.emplace(pid, child);
        return;
    }
    Ended ended{.why = "The test's process could not be started: " + std::string(std::strerror(errno)) + "."};
    ended.report = failed_test_xml(*choice_.tests[index].test, ended.why, "", 0, child.start_epoch_milliseconds);
    print(choice_.tests[index], ended, "");
    ended_[index] = ended;
    for (std::FILE* file : {child.output, child.record}) {
        if (file != nullptr) std::fclose(file);
    }
    close(child.lifeline);
}

void Runner::run_in_child(const Chosen& chosen, const Child& child) {
    setpgid(0, 0);
    // When the runner is gone, however it ended, the lifeline's writing end closes and the kernel sends the test's
    // whole group SIGKILL in place of SIGIO, which no process can ignore, catch or block, whatever the runner was
    // started with and whatever the test does with its signals. Only the runner may hold the writing ends. As a
    // second line, the test's own process asks for SIGKILL when its parent, the runner, ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(child.lifeline);
    // Nor may a test hold the files of the tests that run beside it.
    for (const auto& [pid, other] : running_) {
        close(other.lifeline);
        std::fclose(other.output);
        std::fclose(other.record);
    }
    fcntl(child.lifeline_end, F_SETOWN, -getpid());
    fcntl(child.lifeline_end, F_SETSIG, SIGKILL);
    fcntl(child.lifeline_end, F_SETFL, O_ASYNC);
    if (getppid() != runner_) _exit(EXIT_FAILURE);
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    unsetenv(kPrematureExitVariable);
    dup2(fileno(child.output), STDOUT_FILENO);
    dup2(fileno(child.output), STDERR_FILENO);
    GTEST_FLAG_SET(filter, chosen.name());
    GTEST_FLAG_SET(shuffle, false);
    testing::UnitTest::GetInstance()->listeners().Append(
        new Record(child.record, *chosen.test, settings_.report.has_value()));
    std::exit(RUN_ALL_TESTS());
}

void Runner::end_overdue() {
    for (auto& [pid, child] : running_) {
        if (child.overdue || Clock::now() - child.start < settings_.time_limit) continue;
        child.overdue = true;
        kill(-pid, SIGKILL);
    }
}

void Runner::finish(pid_t pid) {
    const auto found = running_.find(pid);
    if (found != running_.end()) kill(-pid, SIGKILL);  // Whatever the test started and left running.
    int status = 0;
    waitpid(pid, &status, 0);
    if (found == running_.end()) return;  // A process that a test left, which became the runner's.
    const Child& child = found->second;
    const std::string output = read_all(child.output);
    const Ended ended = judge(child, status, output);
    print(choice_.tests[child.index], ended, output);
    ended_[child.index] = ended;
    std::fclose(child.output);
    std::fclose(child.record);
    close(child.lifeline);
    running_.erase(found);
}

std::string limit_text(Clock::duration limit) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", std::chrono::duration<double>(limit).count());
    return text;
}

std::string how_it_ended(int status) {
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return "exited with " + std::to_string(WEXITSTATUS(status));
}

Ended Runner::judge(const Child& child, int status, const std::string& output) const {
    const std::string record = read_all(child.record);
    const std::size_t line_end = record.find('\n');
    const std::string verdict = record.substr(0, line_end);
    const bool exited_well = WIFEXITED(status) && WEXITSTATUS(status) == (verdict == "failed" ? 1 : 0);
    Ended ended{.milliseconds =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.start).count()};
    std::string why;
    if (child.overdue) {
        why = "The test ran past its time limit of " + limit_text(settings_.time_limit) +
              " and was ended, with every process of its process group.";
    } else if (record.empty()) {
        why = "The test's process " + how_it_ended(status) + " before the test had run to its end.";
    } else if (verdict == "absent") {
        why = "The test did not run in its process.";
    } else if (!exited_well) {
        why = "The test " + verdict + ", then its process " + how_it_ended(status) + ".";
    }
    ended.why = why;
    if (why.empty()) {
        ended.outcome = verdict == "passed"    ? Outcome::Passed
                        : verdict == "skipped" ? Outcome::Skipped
                                               : Outcome::Failed;
        ended.report = record.substr(line_end + 1);
        return ended;
    }
    ended.report = failed_test_xml(*choice_.tests[child.index].test, why, output, ended.milliseconds,
                                   child.start_epoch_milliseconds);
    return ended;
}

void Runner::print(const Chosen& chosen, const Ended& ended, const std::string& output) const {
    const long long ms = ended.milliseconds;
    if (ended.outcome == Outcome::Passed) {
        std::printf("[       OK ] %s (%lld ms)\n", chosen.name().c_str(), ms);
    } else if (ended.outcome == Outcome::Skipped) {
        std::printf("[  SKIPPED ] %s (%lld ms)\n", chosen.name().c_str(), ms);
    } else {
        std::fwrite(output.data(), 1, output.size(), stdout);
        if (!ended.why.empty()) std::printf("%s\n", ended.why.c_str());
        std::printf("[  FAILED  ] %s (%lld ms)\n", chosen.name().c_str(), ms);
    }
    std::fflush(stdout);
}

int Runner::summary() const {
    std::vector<std::string> skipped, failed;
    std::size_t disabled = 0;
    for (const auto& [index, ended] : ended_) {
        if (ended.outcome == Outcome::Skipped) skipped.push_back(choice_.tests[index].name());
        if (ended.outcome == Outcome::Failed) failed.push_back(choice_.tests[index].name());
    }
    for (const Chosen& chosen : choice_.tests) disabled += chosen.runs ? 0 : 1;
    std::printf("[==========] %zu tests ran.\n", ended_.size());
    std::printf("[  PASSED  ] %zu tests.\n", ended_.size() - skipped.size() - failed.size());
    if (!skipped.empty()) std::printf("[  SKIPPED ] %zu tests, listed below:\n", skipped.size());
    for (const std::string& name : skipped) std::printf("[  SKIPPED ] %s\n", name.c_str());
    if (!failed.empty()) std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    if (disabled > 0) std::printf("\n  YOU HAVE %zu DISABLED TESTS\n\n", disabled);
    std::fflush(stdout);
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// The report's elements of one suite and its tallies, which the whole report sums.
struct SuiteReport {
    std::string name;
    std::string tests;
    int count = 0, failures = 0, disabled = 0, skipped = 0;
    long long milliseconds = 0;

    std::string tallies() const {
        return attribute("tests", std::to_string(count)) + attribute("failures", std::to_string(failures)) +
               attribute("disabled", std::to_string(disabled));
    }
};

bool Runner::write_report() const {
    if (!settings_.report) return true;
    std::vector<SuiteReport> suites;
    SuiteReport all;
    for (std::size_t index = 0; index < choice_.tests.size(); ++index) {
        const testing::TestInfo& test = *choice_.tests[index].test;
        if (suites.empty() || suites.back().name != test.test_suite_name())
            suites.push_back({.name = test.test_suite_name()});
        SuiteReport& suite = suites.back();
        const auto ended = ended_.find(index);
        ++suite.count;
        if (ended == ended_.end()) {
            ++suite.disabled;
            suite.tests += disabled_test_xml(test, start_epoch_milliseconds_);
            continue;
        }
        suite.failures += ended->second.outcome == Outcome::Failed ? 1 : 0;
        suite.skipped += ended->second.outcome == Outcome::Skipped ? 1 : 0;
        suite.milliseconds += ended->second.milliseconds;
        suite.tests += ended->second.report;
    }
    std::string xml;
    for (const SuiteReport& suite : suites) {
        all.count += suite.count;
        all.failures += suite.failures;
        all.disabled += suite.disabled;
        xml += "  <testsuite" + attribute("name", suite.name) + suite.tallies() +
               attribute("skipped", std::to_string(suite.skipped)) + attribute("errors", "0") +
               attribute("time", seconds(suite.milliseconds)) +
               attribute("timestamp", iso8601(start_epoch_milliseconds_)) + ">\n" + suite.tests + "  </testsuite>\n";
    }
    const long long took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites" + all.tallies() + attribute("errors", "0") +
          attribute("time", seconds(took)) + attribute("timestamp", iso8601(start_epoch_milliseconds_)) +
          attribute("name", "AllTests") + ">\n" + xml + "</testsuites>\n";
    const std::filesystem::path& path = *settings_.report;
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file << xml;
    file.close();
    if (file) return true;
    std::fprintf(stderr, "The report could not be written to %s.\n", path.c_str());
    return false;
}

// ---------------------------------------------------------------------------------------------------------------

/// The time limit, or nothing when the environment gives no finite number of seconds from a millisecond up.
std::optional<Clock::duration> time_limit() {
    const char* text = std::getenv(kTimeLimitVariable);
    if (text == nullptr || *text == '\0') return kDefaultTimeLimit;
    char* end = nullptr;
    const double limit = std::strtod(text, &end);
    if (*end != '\0' || !std::isfinite(limit) ||
        !(limit >= std::chrono::duration<double>(kShortestTimeLimit).count())) {
        return std::nullopt;
    }
    // A limit longer than the clock can count from a test's start is as good as none.
    const std::chrono::duration<double> longest = Clock::duration::max() / 2;
    if (limit >= longest.count()) return Clock::duration::max();
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));
}

/// Why the run cannot be what it was asked to be, or nothing. Refused alike whether the tests run in place or whole.
std::optional<std::string> refusal() {
    if (!time_limit()) {
        const char* text = std::getenv(kTimeLimitVariable);
        return std::string(kTimeLimitVariable) + " is \"" + text +
               "\": it must be a finite number of seconds, no shorter than a millisecond.";
    }
    const std::string output = GTEST_FLAG_GET(output);
    if (!output.empty() && output != "xml" && !output.starts_with("xml:")) {
        return "Only --gtest_output=xml[:FILE] is written when each test runs in a process of its own.";
    }
    if (GTEST_FLAG_GET(repeat) != 1) {
        return "--gtest_repeat would run the tests again in one process; run the program again instead.";
    }
    if (GTEST_FLAG_GET(fail_fast)) {
        return "--gtest_fail_fast cannot stop tests that run side by side at the first failure; run without it.";
    }
    return std::nullopt;
}

int refuse(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(color) == "auto" && isatty(STDOUT_FILENO) != 0) GTEST_FLAG_SET(color, "yes");
    std::atexit(fail_when_left_early);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new EndOfRun);
    if (GTEST_FLAG_GET(list_tests) || !GTEST_FLAG_GET(internal_run_death_test).empty()) return RUN_ALL_TESTS();
    std::optional<Choice> choice = choose_tests();
    if (!choice) return refuse("Google Test could not choose the tests to run.");
    if (choice->help) return RUN_ALL_TESTS();
    if (const std::optional<std::string> why = refusal()) return refuse(*why);
    const std::string output = GTEST_FLAG_GET(output);
    if (choice->running() <= 1 && output.empty()) return RUN_ALL_TESTS();

    Settings settings{.time_limit = *time_limit()};
    if (!output.empty()) settings.report = report_path(output, argv[0]);
    delete listeners.Release(listeners.default_xml_generator());
    // The runner keeps the promise of a test program to whoever asked for this file; its tests are not asked.
    const char* premature_exit = std::getenv(kPrematureExitVariable);
    const std::string premature_exit_file = premature_exit != nullptr ? premature_exit : "";
    if (!premature_exit_file.empty()) std::ofstream(premature_exit_file) << "0";
    const int result = Runner(std::move(*choice), std::move(settings)).run();
    if (!premature_exit_file.empty()) std::remove(premature_exit_file.c_str());
    return result;
}
