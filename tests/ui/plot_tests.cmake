# The plot drawing, the plot windows' loop and the EPS export.
if(TARGET kavlor_ui)
  kavlor_add_test(ui_plot_test
    SOURCES plot_scene_test.cpp plot_window_test.cpp
    LIBS kavlor_ui kavlor_resources
    GUI)
endif()
