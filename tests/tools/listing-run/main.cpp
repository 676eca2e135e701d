// listing-run: runs the listing of ir-listing or unssa-listing as a
// program, with the initial bytes of its globals from the host compiler's
// object file of the same source.
//
// usage:
//   listing-run --object FILE.o [--step-limit N] LISTING [ARG...]
//       runs main with argv {"program", ARG...}; the program's standard
//       output goes to standard output
//   listing-run --object FILE.o [--step-limit N] --calls FILE LISTING
//       runs the calls FILE lists, one a line: a function's name and its
//       integer arguments; prints "NAME: VALUE" (the result's low 64 bits,
//       unsigned) or "NAME: <how it ended>: MESSAGE" a line
//
// The last line on standard error says how the run ended:
//   listing-run: exit STATUS       main returned or exit() was called
//   listing-run: abort             abort() was called
//   listing-run: trap: MESSAGE     a division by zero, a bad access, ...
//   listing-run: unsupported: MESSAGE   something this tool does not model
//   listing-run: too long: MESSAGE      the step limit was reached
// Before it, "listing-run: note: rounded constant" says that a floating
// constant the run used may have been printed rounded, and "listing-run:
// note: guessed comparison width" that the run compared two constants at a
// width the listing does not show, where the other width gives another
// result. The exit status is 0
// when the run ended in one of these ways, 2 when the listing or the object
// could not be read.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "machine.h"

using namespace lr;

namespace {

const char *outcome_name(Outcome o)
{
	switch (o) {
	case Outcome::running: return "running";
	case Outcome::exit: return "exit";
	case Outcome::abort: return "abort";
	case Outcome::trap: return "trap";
	case Outcome::unsupported: return "unsupported";
	case Outcome::too_long: return "too long";
	}
	return "?";
}

bool read_file(const std::string &path, std::string &text)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
		return false;
	std::ostringstream all;
	all << in.rdbuf();
	text = all.str();
	return true;
}

// argv in the heap: the strings, then the array of pointers ending in null.
uint64_t make_argv(Machine &m, const std::vector<std::string> &args)
{
	std::vector<uint64_t> pointers;
	for (const auto &a : args) {
		uint64_t p = m.allocate(a.size() + 1, true);
		memcpy(m.at(p, a.size() + 1, true), a.c_str(), a.size() + 1);
		pointers.push_back(p);
	}
	pointers.push_back(0);
	uint64_t array = m.allocate(pointers.size() * 8, true);
	memcpy(m.at(array, pointers.size() * 8, true), pointers.data(), pointers.size() * 8);
	return array;
}

int run_main(Machine &m, const std::vector<std::string> &args)
{
	uint32_t main_function = find_function(m, "main");
	if (main_function == NO_SLOT || m.functions[main_function].is_builtin) {
		fprintf(stderr, "listing-run: the listing has no main\n");
		return 2;
	}
	uint64_t argv = make_argv(m, args);
	uint64_t result = run_function(m, main_function, {args.size(), argv});
	if (m.outcome == Outcome::running) {
		m.outcome = Outcome::exit;
		m.status = (int) (result & 0xff);
	}
	fwrite(m.output.data(), 1, m.output.size(), stdout);
	fflush(stdout);
	if (m.inexact_constant)
		fprintf(stderr, "listing-run: note: rounded constant\n");
	if (m.guessed_width)
		fprintf(stderr, "listing-run: note: guessed comparison width\n");
	if (m.outcome == Outcome::exit)
		fprintf(stderr, "listing-run: exit %d\n", m.status);
	else if (m.outcome == Outcome::abort && m.message.empty())
		fprintf(stderr, "listing-run: abort\n");
	else
		fprintf(stderr, "listing-run: %s: %s\n", outcome_name(m.outcome), m.message.c_str());
	return 0;
}

int run_calls(Machine &m, const std::string &calls, uint64_t step_limit)
{
	std::istringstream lines(calls);
	std::string line;
	while (std::getline(lines, line)) {
		std::istringstream words(line);
		std::string name;
		if (!(words >> name))
			continue;
		std::vector<uint64_t> args;
		std::string a;
		while (words >> a)
			args.push_back((uint64_t) strtoll(a.c_str(), nullptr, 0));
		uint32_t f = find_function(m, name);
		if (f == NO_SLOT || m.functions[f].is_builtin) {
			printf("%s: unsupported: not in the listing\n", name.c_str());
			continue;
		}
		m.outcome = Outcome::running;
		m.message.clear();
		m.steps_left = step_limit;
		uint64_t result = run_function(m, f, args);
		if (m.outcome == Outcome::running)
			printf("%s: %llu\n", name.c_str(), (unsigned long long) result);
		else
			printf("%s: %s: %s\n", name.c_str(), outcome_name(m.outcome), m.message.c_str());
	}
	return 0;
}

} // namespace

int main(int argc, char **argv)
{
	std::string object_path, calls_path, listing_path;
	uint64_t step_limit = 2000000000ull;
	std::vector<std::string> program_args{"program"};
	for (int i = 1; i < argc; i++) {
		std::string arg = argv[i];
		if (arg == "--object" && i + 1 < argc)
			object_path = argv[++i];
		else if (arg == "--calls" && i + 1 < argc)
			calls_path = argv[++i];
		else if (arg == "--step-limit" && i + 1 < argc)
			step_limit = strtoull(argv[++i], nullptr, 10);
		else if (listing_path.empty() && arg[0] != '-')
			listing_path = arg;
		else if (!listing_path.empty())
			program_args.push_back(arg);
		else {
			fprintf(stderr, "usage: listing-run --object FILE.o [--step-limit N] [--calls FILE] LISTING [ARG...]\n");
			return 2;
		}
	}
	if (object_path.empty() || listing_path.empty()) {
		fprintf(stderr, "usage: listing-run --object FILE.o [--step-limit N] [--calls FILE] LISTING [ARG...]\n");
		return 2;
	}
	std::string text, error;
	if (!read_file(listing_path, text)) {
		fprintf(stderr, "listing-run: cannot read %s\n", listing_path.c_str());
		return 2;
	}
	Listing listing;
	if (!parse_listing(text, listing, error)) {
		fprintf(stderr, "listing-run: %s: %s\n", listing_path.c_str(), error.c_str());
		return 2;
	}
	Object object;
	if (!read_object(object_path, RO_BASE, RW_BASE, object, error)) {
		fprintf(stderr, "listing-run: %s\n", error.c_str());
		return 2;
	}
	Machine m;
	if (!load_program(listing, object, m, error)) {
		fprintf(stderr, "listing-run: %s: %s\n", listing_path.c_str(), error.c_str());
		return 2;
	}
	m.steps_left = step_limit;
	if (!calls_path.empty()) {
		std::string calls;
		if (!read_file(calls_path, calls)) {
			fprintf(stderr, "listing-run: cannot read %s\n", calls_path.c_str());
			return 2;
		}
		return run_calls(m, calls, step_limit);
	}
	return run_main(m, program_args);
}
