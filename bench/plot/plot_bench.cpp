// A year of daily points, four curves: the picture of a plot window.
//   plot_bench   (targets: the scene and its 1536 x 768 QPainter rendering
//   together well under one 60 Hz frame, 16 ms; the EPS file under 10 ms)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <filesystem>

#include "kit/graphics/eps_writer.hpp"
#include "kit/graphics/hardcopy.hpp"
#include "kit/graphics/scene_capture.hpp"
#include "kit/graphics/scene_painter.hpp"
#include "ui/plot/draw_plot.hpp"

namespace {

struct Plot {
  kavlor::PlotColumns x, y;
  kavlor::Substance substance;
};

Plot year_plot() {
  constexpr int points = 365;
  Plot plot{kavlor::PlotColumns(4), kavlor::PlotColumns(4), {}};
  for (int i = 0; i < points; ++i) {
    const float energy = std::pow(10.0f, 3.0f * static_cast<float>(i) / (points - 1));  // 1 .. 1000 keV
    const float photo = 4000 / (energy * energy * energy), coherent = 1 / energy, incoherent = 0.2f;
    const float values[4] = {photo, coherent, incoherent, photo + coherent + incoherent};
    for (int j = 0; j < 4; ++j) {
      plot.x[j].push_back(energy);
      plot.y[j].push_back(values[j]);
    }
  }
  plot.substance.name = kavlor::pad("Water", kavlor::name_length);
  plot.substance.element_count = 2;
  plot.substance.symbols[0] = "H ", plot.substance.symbols[1] = "O ";
  plot.substance.weight_fractions[0] = 0.111898f, plot.substance.weight_fractions[1] = 0.888102f;
  return plot;
}

void SceneAndQPainterAt1536x768(benchmark::State& state) {
  const Plot plot = year_plot();
  QImage image(1536, 768, QImage::Format_RGB32);
  for (auto _ : state) {
    kit::SceneCapture capture;
    kavlor::draw_plot(kavlor::ResultTableKind::coefficients, plot.x, plot.y, plot.substance);
    image.fill(Qt::white);
    QPainter painter(&image);
    kit::paint_scene(painter, capture.scene(), QSizeF(1536, 768));
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(SceneAndQPainterAt1536x768)->Unit(benchmark::kMillisecond);

void EpsText(benchmark::State& state) {
  const Plot plot = year_plot();
  kit::SceneCapture capture;
  kavlor::draw_plot(kavlor::ResultTableKind::coefficients, plot.x, plot.y, plot.substance);
  for (auto _ : state) benchmark::DoNotOptimize(kit::write_eps(capture.scene()));
}
BENCHMARK(EpsText)->Unit(benchmark::kMillisecond);

// The whole export as the HardCopy command runs it: drawing into the hard
// copy and writing the file (through its temporary file) in the temp folder.
void HardCopyFile(benchmark::State& state) {
  const Plot plot = year_plot();
  const std::string file = (std::filesystem::temp_directory_path() / "kavlor-plot-bench.EPS").string();
  for (auto _ : state) {
    kit::reset_graphics("HP");
    kit::IGrHardCopy(file);
    kavlor::draw_plot(kavlor::ResultTableKind::coefficients, plot.x, plot.y, plot.substance);
    kit::IGrHardCopy("S");
    kit::reset_graphics("P");
    if (!kit::hardcopy_error().empty()) state.SkipWithError(kit::hardcopy_error().c_str());
  }
  std::filesystem::remove(file);
}
BENCHMARK(HardCopyFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
