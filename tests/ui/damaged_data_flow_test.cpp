// The program with a damaged copy of the bundled param/: each damage that
// reads well ends the first computation with a stop box naming the file and
// the element, status 1, and no result file written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "kit/events.hpp"
#include "kit/messages.hpp"
#include "program_flow.hpp"

namespace kavlor::testing {
namespace {

namespace fs = std::filesystem;
using kit::driver::Script;

fs::path data_file(std::string_view name) {
  return fs::path("param") / name;
}

std::int32_t int32_at(const std::string& bytes, std::size_t offset) {
  std::int32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

// Byte offsets of the records of a framed file: each record's leading count.
std::vector<std::size_t> record_offsets(const std::string& bytes) {
  std::vector<std::size_t> offsets;
  for (std::size_t offset = 0; offset + 4 <= bytes.size();) {
    offsets.push_back(offset);
    offset += 8 + static_cast<std::size_t>(int32_at(bytes, offset));
  }
  return offsets;
}

// Cuts the file before its first record for an atomic number above `last`;
// the atomic number lies at `number_offset` in the payload.
void cut_after_element(std::string_view name, std::size_t number_offset, int last) {
  const std::string bytes = read_file_bytes(data_file(name));
  for (const std::size_t offset : record_offsets(bytes))
    if (int32_at(bytes, offset + 4 + number_offset) > last) {
      write_file_bytes(data_file(name), bytes.substr(0, offset));
      return;
    }
}

// Sets the exponent bits of the value of each hydrogen coefficient record (2
// bytes of each of its 10 records): the values become infinite or no number.
void spoil_hydrogen_coefficients() {
  std::string bytes = read_file_bytes(data_file("quilvane.bin"));
  int flipped = 0;
  for (const std::size_t offset : record_offsets(bytes)) {
    if (int32_at(bytes, offset + 4 + 2) != 1) continue;
    const std::size_t value = offset + 4 + 10;  // real64, little-endian
    bytes[value + 7] = static_cast<char>(bytes[value + 7] | 0x7F);
    bytes[value + 6] = static_cast<char>(bytes[value + 6] | 0xF0);
    flipped += 2;
  }
  ASSERT_GE(flipped, 6);
  write_file_bytes(data_file("quilvane.bin"), bytes);
}

// Copies, not links: the damage must not reach the bundled files.
class DamagedDataFlow : public ProgramFlow {
 protected:
  DamagedDataFlow() : ProgramFlow(false) {
    fs::create_directory("param");
    for (const fs::directory_entry& entry : fs::directory_iterator(source_dir() / "param"))
      if (entry.path().extension() == ".bin")
        fs::copy_file(entry.path(), data_file(entry.path().filename().string()));
  }

  // Runs the definition of `formula`, whose computation must end the program.
  void expect_stop(const char* formula, const std::string& title, const std::vector<std::string>& named) {
    Script script;
    define_formula(script, formula);
    const FlowResult result = run(std::move(script));
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.messages.size(), 1u);
    const kit::driver::RecordedMessage& message = result.messages[0];
    EXPECT_EQ(message.title, title);
    EXPECT_EQ(message.icon, kit::StopIcon);
    EXPECT_EQ(message.buttons, kit::OkOnly);
    for (const std::string& piece : named)
      EXPECT_NE(message.text.find(piece), std::string::npos) << message_summary(message);
    // Nothing was written beside param/.
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
      EXPECT_EQ(entry.path().filename(), "param") << entry.path();
  }
};

TEST_F(DamagedDataFlow, DataThatReadsWellButIsMissingOrSpoiltEndsTheProgramNamingFileAndElement) {
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* formula;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"param.bin emptied",
       [] { fs::resize_file(data_file("param.bin"), 0); },
       "H2O",
       {"param/param.bin", "holds no record for Z 1 (H)"}},
      {"quilvane.bin emptied",
       [] { fs::resize_file(data_file("quilvane.bin"), 0); },
       "H2O",
       {"param/quilvane.bin", "Z 1 (H)"}},
      {"param.bin cut after element 46",
       [] { cut_after_element("param.bin", 2, 46); },
       "AgCl",
       {"param/param.bin", "holds no record for Z 47 (Ag)"}},
      {"edges.bin emptied",
       [] { fs::resize_file(data_file("edges.bin"), 0); },
       "H2O",
       {"param/edges.bin", "holds no K edge for Z 1 (H)"}},
      {"edges.bin cut after element 46",
       [] { cut_after_element("edges.bin", 2, 46); },
       "AgCl",
       {"param/edges.bin", "holds no K edge for Z 47 (Ag)"}},
      {"bytes flipped in hydrogen's fit values",
       spoil_hydrogen_coefficients,
       "H2O",
       {"param/quilvane.bin", "Z 1 (H)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"param.bin", "quilvane.bin", "edges.bin"}) {
      fs::remove(data_file(name));
      fs::copy_file(source_dir() / "param" / name, data_file(name));
    }
    c.damage();
    expect_stop(c.formula, "Data Error", c.named);
  }
}

// A FIFO in place of a data file would block the opening, and with it the
// window, until some writer came. Should it block, a writer comes after a
// generous guard and the test fails: no timing, only a hang is caught.
TEST_F(DamagedDataFlow, AFifoInPlaceOfADataFileIsAReadErrorAnsweredAtOnce) {
  for (const char* name : {"param.bin", "quilvane.bin", "edges.bin", "lines.bin", "pelsik.bin"}) {
    SCOPED_TRACE(name);
    const fs::path saved = fs::path("param") / (std::string(name) + ".saved");
    fs::rename(data_file(name), saved);
    ASSERT_EQ(::mkfifo(data_file(name).c_str(), 0600), 0);

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool had_to_write = false;
    std::thread watchdog([&] {
      std::unique_lock lock(mutex);
      if (!finished.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) {
        had_to_write = true;
        ::close(::open(data_file(name).c_str(), O_WRONLY | O_NONBLOCK));
      }
    });
    expect_stop("H2O", "Read Error", {"param/" + std::string(name), "it is a FIFO, not a regular file"});
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    finished.notify_one();
    watchdog.join();
    EXPECT_FALSE(had_to_write) << "the opening waited for a writer to come";

    fs::remove(data_file(name));
    fs::rename(saved, data_file(name));
  }
}

}  // namespace
}  // namespace kavlor::testing
