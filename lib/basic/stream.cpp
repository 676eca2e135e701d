// Input streams and the character reader.
//
// Every text the front end reads is a numbered stream in one growable table.
// The reader hands the scanner one character at a time: it reads files in
// 8192-byte blocks, folds CR and CRLF into '\n', removes backslash-newline
// pairs and keeps the line and column of the last character it returned.

#include <cerrno>
#include <initializer_list>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "basic/basic.h"

stream *input_streams;
int input_stream_nr;
int input_stream_capacity;

// Chain heads of the stream-name hash: the newest stream of each chain.
int stream_hash_table[64] = {
	-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
	-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
	-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
	-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
};

// 64 chains: the top six bits of a multiplicative hash.
static unsigned stream_chain(const char *name)
{
	uint32_t t = 0;
	for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p; p++)
		t = t * 11 + (uint32_t(*p) << 4) + (*p >> 4);
	return (t * 0xCC5D000Bu) >> 26;
}

int hash_stream(const char *name)
{
	return stream_hash_table[stream_chain(name)];
}

static void grow_stream_table()
{
	int capacity = input_stream_nr * 4 / 3 + 10;
	void *table = realloc(input_streams, size_t(capacity) * sizeof(stream));
	if (!table)
		die("Unable to allocate more streams space");
	input_streams = static_cast<stream *>(table);
	input_stream_capacity = capacity;
}

int init_stream(const position *include_pos, const char *name, int fd, const char **next_path)
{
	// A position holds 14 bits of stream number and all ones means "none".
	if (input_stream_nr >= MAX_STREAMS)
		die("too many input streams (at most %d)", int(MAX_STREAMS));
	if (input_stream_nr >= input_stream_capacity)
		grow_stream_table();

	int nr = input_stream_nr;
	stream *s = &input_streams[nr];
	memset(static_cast<void *>(s), 0, sizeof(*s));
	s->fd = fd;
	s->name = name;
	s->next_path = next_path;
	if (include_pos) {
		s->include_pos = *include_pos;
	} else {
		s->include_pos = position{};
		s->include_pos.stream = STREAM_NONE;
	}

	unsigned chain = stream_chain(name);
	s->hash_next = stream_hash_table[chain];
	stream_hash_table[chain] = nr;
	input_stream_nr = nr + 1;
	return nr;
}

void retire_streams(int first)
{
	if (first < 0 || first > input_stream_nr)
		die("internal error: no streams from %d to retire", first);
	for (int nr = first; nr < input_stream_nr; nr++) {
		stream *s = &input_streams[nr];
		free(const_cast<char *>(s->directory));
	}
	// Chains run from newer to older streams, so each loses a prefix.
	for (int &head : stream_hash_table)
		while (head >= first)
			head = input_streams[head].hash_next;
	input_stream_nr = first;
}

const char *stream_name(int nr)
{
	if (nr < 0 || nr >= input_stream_nr)
		return "<bad stream>";
	return input_streams[nr].name;
}

int stream_prev(int nr)
{
	if (nr < 0 || nr >= input_stream_nr)
		return -1;
	int includer = int(input_streams[nr].include_pos.stream);
	// STREAM_NONE is never below input_stream_nr, so it lands here too.
	if (includer >= input_stream_nr)
		return -1;
	return includer;
}

// The four bytes that leave the fast path.
constexpr byte_set make_reader_special()
{
	byte_set t{};
	for (unsigned char c : reader_special_bytes)
		t.byte[c] = true;
	return t;
}
const byte_set reader_special = make_reader_special();

// Fills the buffer with the next block. False when the input has no more
// bytes; once that is known no read is tried again (a terminal would wait).
static bool refill(scan_state *state)
{
	if (state->exhausted || state->fd < 0) {
		state->exhausted = true;
		return false;
	}
	for (;;) {
		ssize_t n = read(state->fd, state->buffer, SCAN_BUFFER_SIZE);
		if (n > 0) {
			state->offset = 0;
			state->size = int(n);
			return true;
		}
		if (n < 0 && errno == EINTR)
			continue;
		if (n < 0)
			corvel_error(reader_position(state), "error reading %s: %s",
			             stream_name(state->stream), strerror(errno));
		state->offset = 0;
		state->size = 0;
		state->exhausted = true;
		return false;
	}
}

static int end_of_input(scan_state *state, bool spliced)
{
	if (Wnewline_eof && state->column != 0)
		warning(reader_position(state), "no newline at end of file");
	else if (spliced)
		warning(reader_position(state), "backslash-newline at end of file");
	state->ended = true;
	return -1;
}

// After a carriage return: a line feed right behind it belongs to it. When
// the carriage return was the last byte of the block, the check waits for
// the next block instead of reading ahead now.
static void skip_lf_after_cr(scan_state *state)
{
	if (state->offset < state->size) {
		if (state->buffer[state->offset] == '\n')
			state->offset++;
	} else {
		state->cr_pending = true;
	}
}

static int return_newline(scan_state *state)
{
	state->line++;
	state->column = 0;
	state->newline = 1;
	return '\n';
}

// Everything the fast path does not handle: the four special bytes, block
// refills and the end of the input.
int next_input_char_slow(scan_state *state)
{
	if (state->ended)
		return -1;
	bool spliced = false;   // a backslash-newline was removed in this call
	for (;;) {
		if (state->offset >= state->size && !refill(state))
			return end_of_input(state, spliced);
		int c = state->buffer[state->offset++];
		if (state->cr_pending) {
			state->cr_pending = false;
			if (c == '\n')
				continue;
		}
		switch (c) {
		case '\r':
			skip_lf_after_cr(state);
			return return_newline(state);
		case '\n':
			return return_newline(state);
		case '\t':
			state->column += tabstop - state->column % tabstop;
			return '\t';
		case '\\':
			state->column++;
			if (state->offset >= state->size && !refill(state))
				return '\\';   // the last byte; the next call ends the input
			c = state->buffer[state->offset];
			if (c != '\n' && c != '\r')
				return '\\';
			state->offset++;
			if (c == '\r')
				skip_lf_after_cr(state);
			state->line++;
			state->column = 0;
			spliced = true;
			continue;
		default:
			state->column++;
			return c;
		}
	}
}
