#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/process.h"

namespace {

void set_flag(std::string flag) {
    std::string program = "oreholm_bench";
    std::vector<char*> arguments{program.data(), flag.data()};
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

/// Those that --benchmark_filter lets through, one to a line.
std::stringstream chosen_names() {
    std::stringstream names;
    benchmark::ConsoleReporter lister;
    lister.SetOutputStream(&names);
    set_flag("--benchmark_list_tests=true");
    benchmark::RunSpecifiedBenchmarks(&lister);
    set_flag("--benchmark_list_tests=false");
    return names;
}

/// Prints results only, so that those of many processes make one table.
class Rows final : public benchmark::ConsoleReporter {
public:
    Rows() : ConsoleReporter(OO_None) {}

private:
    bool ReportContext(const Context& /*context*/) override {
        name_field_width_ = kNameWidth;
        return true;
    }
    void PrintHeader(const Run& /*run*/) override {}

    static constexpr std::size_t kNameWidth = 46;
};

}  // namespace

/// The game's state is global, so each benchmark gets a process of its own.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    std::puts("Benchmark                                               Time             CPU   Iterations");
    bool all_ran = true;
    std::stringstream names = chosen_names();
    for (std::string name; std::getline(names, name);) {
        Rows rows;
        all_ran &= in_child_process([&] { return benchmark::RunSpecifiedBenchmarks(&rows, "^" + name + "$") == 1; });
    }
    return all_ran ? EXIT_SUCCESS : EXIT_FAILURE;
}
