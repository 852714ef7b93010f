// SPDX-License-Identifier: GPL-3.0-or-later
// The page's words in the visitor's language, from the table the program and
// the tests read too (languages.json): the first of the browser's languages
// (navigator.languages) that the table has, the same code or the same
// language ("de-AT" finds "de", "pt" finds "pt-BR"), English otherwise.

// The table's row for the first of wanted it speaks, else its first row
// (English).
export function pageLanguage(languages, wanted) {
  const primary = (code) => code.toLowerCase().split('-')[0];
  for (const code of wanted) {
    const same = languages.find((l) => l.code.toLowerCase() === code.toLowerCase());
    const near = languages.find((l) => primary(l.code) === primary(code));
    if (same || near) return same ?? near;
  }
  return languages[0];
}

// text with each {name} replaced by values[name].
export function fill(text, values = {}) {
  return text.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? values[name] : whole));
}

// A refusal (lumigram.js, paintProblem) in the words of page, a language's
// words; its English text where page is null (no table).
export function problemWords(problem, page) {
  return page ? fill(page[problem.key], problem) : problem.text;
}

// Puts the language's words into the page: the text of every element marked
// data-words="key", the aria-label of those marked data-words-label="key",
// and <html lang>.
export function showWords(document, language) {
  document.documentElement.lang = language.code;
  for (const element of document.querySelectorAll('[data-words]')) {
    element.textContent = language.page[element.dataset.words];
  }
  for (const element of document.querySelectorAll('[data-words-label]')) {
    element.setAttribute('aria-label', language.page[element.dataset.wordsLabel]);
  }
}
