// The start-of-run state of target selection and the built-in types, for
// tests that select targets: every case starts from it and leaves it behind.
#pragma once

#include <type_traits>

#include "test_support.h"

// Type-size variables and their start-of-run values.
#define TYPE_SIZE_DEFAULTS(X)                                                               \
	X(bits_in_bool, 1) X(bits_in_char, 8) X(bits_in_short, 16) X(bits_in_int, 32)        \
	X(bits_in_long, 64) X(bits_in_longlong, 64) X(max_int_alignment, 8)                  \
	X(bits_in_float, 32) X(bits_in_double, 64) X(bits_in_longdouble, 128)                \
	X(max_fp_alignment, 16) X(bits_in_pointer, 64) X(pointer_alignment, 8)               \
	X(bits_in_enum, 32) X(enum_alignment, 4) X(max_alignment, 16)

// Type aliases; ptrdiff, intptr and uintptr stay unset until init_ctype.
#define ALIAS_DEFAULTS(X)                                                                   \
	X(size_t_ctype, &ulong_ctype) X(ssize_t_ctype, &long_ctype) X(ptrdiff_ctype, nullptr) \
	X(intptr_ctype, nullptr) X(uintptr_ctype, nullptr) X(intmax_ctype, &long_ctype)      \
	X(uintmax_ctype, &ulong_ctype) X(int64_ctype, &long_ctype)                           \
	X(uint64_ctype, &ulong_ctype) X(int32_ctype, &int_ctype) X(uint32_ctype, &uint_ctype) \
	X(wchar_ctype, &int_ctype) X(wint_ctype, &uint_ctype) X(fast8_ctype, &schar_ctype)   \
	X(ufast8_ctype, &uchar_ctype) X(fast16_ctype, &long_ctype)                           \
	X(ufast16_ctype, &ulong_ctype) X(fast32_ctype, &long_ctype)                          \
	X(ufast32_ctype, &ulong_ctype) X(fast64_ctype, &long_ctype)                          \
	X(ufast64_ctype, &ulong_ctype) X(sig_atomic_ctype, &int_ctype)

// Option variables that target selection reads or writes.
#define TARGET_OPTION_DEFAULTS(X)                                                           \
	X(arch_m64, DATA_MODEL_LP64) X(arch_big_endian, 0) X(funsigned_char, 0)              \
	X(arch_os, OS_LINUX) X(arch_cmodel, CMODEL_NONE) X(arch_float_abi, FLOAT_ABI_SOFT)    \
	X(arch_msize_long, 0) X(fshort_wchar, 0) X(fpic, 0) X(fpie, 0)                        \
	X(funsigned_bitfields, 0)

// What the riscv and sparc descriptions keep between -march= and their init
// hooks.
#define TARGET_DESCRIPTION_DEFAULTS(X) X(riscv_flags, 0u) X(sparc_version, 0)

#define TARGET_STATE(X)                                                                     \
	TYPE_SIZE_DEFAULTS(X) ALIAS_DEFAULTS(X) TARGET_OPTION_DEFAULTS(X)                   \
	TARGET_DESCRIPTION_DEFAULTS(X) X(arch_target, &target_default)

// Every variable above, as the test program found it when it started.
struct target_state {
#define STATE_FIELD(name, value) std::remove_reference_t<decltype(::name)> name;
	TARGET_STATE(STATE_FIELD)
#undef STATE_FIELD
};

inline target_state capture_target_state()
{
	target_state s;
#define CAPTURE(name, value) s.name = ::name;
	TARGET_STATE(CAPTURE)
#undef CAPTURE
	return s;
}

// Captured while the test program starts, before any case runs.
inline const target_state start_of_run_state = capture_target_state();

inline void reset_target_state()
{
#define RESET(name, value) ::name = value;
	TARGET_STATE(RESET)
#undef RESET
}

// Selects a target the way the driver does: target_config first, then the
// options (`options` stands for the command line), then target_init and
// init_ctype.
template <typename Options>
void select_target_with(int machine, Options options)
{
	target_config(machine);
	options();
	target_init();
	init_ctype();
}

inline void select_target_plain(int machine)
{
	select_target_with(machine, [] {});
}

// Fixture base: every case starts from the start-of-run state, and leaves
// it behind with the built-in types filled for the start-of-run sizes.
struct TargetStateTest : testing::Test {
	void SetUp() override { reset_target_state(); }
	void TearDown() override
	{
		reset_target_state();
		init_ctype();
		reset_target_state();
	}
};

// A case on arm64 (LP64, 32-bit int, signed char) with the start-up
// symbols made.
struct Arm64Test : TargetStateTest {
	void SetUp() override
	{
		TargetStateTest::SetUp();
		ensure_symbols_initialized();
		select_target_plain(MACH_ARM64);
	}
};
