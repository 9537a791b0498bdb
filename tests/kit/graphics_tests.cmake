# Presentation graphics, the EPS hard copy and the plot windows.
kavlor_add_test(kit_graphics_test
  SOURCES graphics_axis_ticks_test.cpp graphics_scene_test.cpp graphics_eps_test.cpp graphics_window_test.cpp
  LIBS kavlor_kit_graphics
  GUI)
