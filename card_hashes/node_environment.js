// SPDX-License-Identifier: GPL-3.0-or-later
// Under Node, the program sees the lane width the environment forces, as the
// native builds do (Emscripten's environment holds only its own defaults).
Module['preRun'] = (Module['preRun'] || []).concat(() => {
  if (process.env.LUMIGRAM_TRIG_LANES !== undefined) ENV.LUMIGRAM_TRIG_LANES = process.env.LUMIGRAM_TRIG_LANES;
});
