// SPDX-License-Identifier: GPL-3.0-or-later
// libcurl, loaded when mail is first sent rather than at every start of the
// programs: libcurl and the libraries it needs (TLS, Kerberos, LDAP, ...) cost
// each start some 10 ms and 6 MB. The functions are libcurl's own, reached
// through Curl().
#pragma once

#include <curl/curl.h>

namespace lumigram {

// The libcurl functions the mail code calls, by their names without curl_.
#define LUMIGRAM_CURL_FUNCTIONS(X)                                                                       \
  X(global_init) X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_perform)            \
  X(easy_strerror) X(multi_init) X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle)             \
  X(multi_perform) X(multi_poll) X(multi_info_read) X(mime_init) X(mime_free) X(mime_addpart)            \
  X(mime_data) X(mime_data_cb) X(mime_filename) X(mime_type) X(mime_encoder) X(mime_subparts)             \
  X(mime_headers) X(slist_append)                                                                       \
  X(slist_free_all)

struct CurlLibrary {
#define LUMIGRAM_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
  LUMIGRAM_CURL_FUNCTIONS(LUMIGRAM_CURL_POINTER)
#undef LUMIGRAM_CURL_POINTER
};

// The loaded library, loaded on the first call; throws MailError naming the
// library and what to install when it cannot be loaded.
const CurlLibrary& Curl();

}  // namespace lumigram
