// A library loaded by tests/engine/platform/LoadedLibrariesTest.cpp: a quarter megabyte of constants,
// a table of pointers the loader relocates and a variable the library writes, each of the last two in
// the middle of pages of its kind.
#define B8 1, 2, 3, 4, 5, 6, 7, 8
#define B64 B8, B8, B8, B8, B8, B8, B8, B8
#define B512 B64, B64, B64, B64, B64, B64, B64, B64
#define B4K B512, B512, B512, B512, B512, B512, B512, B512
#define B32K B4K, B4K, B4K, B4K, B4K, B4K, B4K, B4K
#define B256K B32K, B32K, B32K, B32K, B32K, B32K, B32K, B32K

static const unsigned char kTable[262144] = {B256K};
static const char* const kNames[4096] = {[0] = "first", [2048] = "middle"};
static int counters[8192] = {[4096] = 41};

const unsigned char* fixture_table(void) { return kTable; }
unsigned long fixture_sum(void) {
    unsigned long sum = 0;
    for (unsigned long i = 0; i < sizeof kTable; ++i) sum += kTable[i];
    return sum;
}
const char* fixture_name(int i) { return kNames[i]; }
int fixture_count(void) { return ++counters[4096]; }
