#pragma once

// The MPEG audio decoder library mpegdll.dll: plays one MP3 stream at a time
// in the background, on the default sound output or into a WAV file.
//
// Every entry point may be called in any order and in any state; a call in the
// wrong state is refused by its result, never by a crash. The entry points are
// meant for one calling thread; they are also safe to call from several.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Results of Play. Zero alone means that playback has started.
enum MpegPlayResult {
    MPEGDLL_PLAY_STARTED = 0,
    MPEGDLL_PLAY_NO_STREAM = 1,       // no stream is open
    MPEGDLL_PLAY_ALREADY_PLAYING = 2, // the stream plays; stop it first
    MPEGDLL_PLAY_NO_OUTPUT = 3,       // the output device or file cannot be opened
    MPEGDLL_PLAY_BAD_RANGE = 4,       // a negative position, or an end not after the start
    MPEGDLL_PLAY_FAILED = 5,          // no thread or memory to play with
};

// Output devices of SetOutputDevice.
enum MpegOutputDevice {
    MPEGDLL_DEVICE_DEFAULT = 0,   // the desktop's sound server; the name is ignored
    MPEGDLL_DEVICE_WAVE_FILE = 1, // a 16-bit PCM WAV file at the given path
};

// Prepares the library. Non-zero on success; a second call succeeds as well.
int32_t init(void);

// Stops and closes what is open and leaves the library as before init.
// Non-zero on success, which it always is.
int32_t deinit(void);

// Opens the MP3 file `name` (a path in the file system's encoding). False when
// the library is not initialised, a stream is already open, or the file is not a
// regular file that can be read and holds MPEG audio.
uint8_t Open(const char* name);

// Stops the playback, quickly, and keeps the stream open for another Play.
// True while a stream is open, whether it played, ended by itself or never played.
uint8_t Stop(void);

// Stops the playback and closes the stream. False when nothing is open.
uint8_t Close(void);

// A scheduling hint for the playback. Any value is accepted and returns true;
// playback runs at the host's normal priority, which suffices for decoding MP3.
uint8_t SetPriority(int32_t priority);

// Chooses the output of the next Play: MPEGDLL_DEVICE_DEFAULT, or
// MPEGDLL_DEVICE_WAVE_FILE with the path of the file in `name`. False for any
// other device or a WAV file without a name; the previous choice then stays.
// The default output is chosen until this is called.
uint8_t SetOutputDevice(int32_t device, const char* name);

// Starts playing the open stream from `start` to `end` milliseconds and returns
// at once, MPEGDLL_PLAY_STARTED, while the music goes on in the background; a
// non-zero MpegPlayResult says why it did not start. An `end` of 0 plays to the
// end of the file, so 0, 0 plays the whole file; a range beyond the file plays
// what lies inside it. `data` is reserved: it may be null and is neither read
// nor written, so its owner may go away while the music plays.
// The playback ends by itself at the end of the range or the file, or at the
// first damaged part the decoder cannot get past. A WAV file is complete and
// closed when the playback has ended, by itself or by Stop, Close or deinit.
int32_t Play(int32_t start, int32_t end, uint16_t* data);

#ifdef __cplusplus
}
#endif
