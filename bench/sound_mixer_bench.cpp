/*
 * Times SoundDevice::mix for one and for eight playing buffers. It writes a temporary 30 second
 * WAV file, loads it once per buffer and starts them all, then mixes repeatedly into one output
 * block, restarting whatever has stopped.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/sound_device.hpp"

namespace {

// Mixing one SDL callback's worth (1024 stereo frames) with n sounds playing.
void BM_SoundMixer(benchmark::State& state) {
  // A name of this process's own: benchmark runs of several trees may overlap.
  const auto path =
      (std::filesystem::temp_directory_path() / ("qv7_bench_mixer_" + std::to_string(getpid()) + ".wav")).string();
  {
    std::string s = "RIFF";
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i))); };
    auto put16 = [&](std::uint16_t v) { s.push_back(static_cast<char>(v)); s.push_back(static_cast<char>(v >> 8)); };
    const std::uint32_t frames = 22050 * 30;
    // The RIFF size counts what follows its own field: 36 header bytes plus 661500 * 4 = 2646000
    // data bytes.
    put32(36 + frames * 4);
    s += "WAVEfmt ";
    put32(16); put16(1); put16(2); put32(22050); put32(22050 * 4); put16(4); put16(16);
    s += "data";
    put32(frames * 4);
    s.append(frames * 4, '\x10');
    // The temporary stream closes when this statement ends, so the file is complete before the
    // device loads it.
    std::ofstream(path, std::ios::binary) << s;
  }
  plat::SoundDevice device;
  std::vector<std::shared_ptr<plat::SoundBuffer>> buffers;
  for (int i = 0; i < state.range(0); ++i) {
    buffers.push_back(device.create_buffer_from_file(path, plat::SoundBuffer::static_buffer, 0, "b"));
    buffers.back()->play();
  }
  std::vector<std::int16_t> out(2048);
  for (auto _ : state) {
    device.mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
    for (auto& b : buffers) {
      // Keeps the number of playing sounds constant however many iterations run.
      if (b->status() == 0) b->play();
    }
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_SoundMixer)->Arg(1)->Arg(8);

}  // namespace
