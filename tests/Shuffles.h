// The texts of the sweeps that feed a reader shuffled pieces: round n joins
// n % longest pieces drawn by a fixed linear congruential sequence, so that
// every run feeds the same texts.
#pragma once

#include <cstddef>

template <class Text, std::size_t N, class Check>
void ForEachShuffle(const Text (&pieces)[N], unsigned seed, int rounds, int longest, Check check) {
    for (int round = 0; round < rounds; ++round) {
        Text text;
        const int count = round % longest;
        for (int i = 0; i < count; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += pieces[(seed >> 16) % N];
        }
        check(text);
    }
}
