/*
 * Makes packets for the content tests: MakeArchive writes a zip into a temporary folder and reads
 * its bytes back, and Md5 gives the hash that a manifest states for them.
 */
#pragma once

#include <openssl/evp.h>
#include <zip.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/files.h"
#include "tests/engine/temporary_folder.h"

namespace ashenveil {

// The bytes of a zip archive holding these files, each encrypted with the password unless it is
// empty.
inline std::string MakeArchive(const std::map<std::string, std::string>& entries,
                               const std::string& password = "") {
  const TemporaryFolder folder;
  const std::string path = folder / "made.zip";
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("cannot make an archive");
  for (const auto& [name, bytes] : entries) {
    // The 0 leaves the bytes with the caller. libzip reads them only in zip_close, so `entries`
    // must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error("cannot add " + name);
    if (!password.empty()) {
      zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                              password.c_str());
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write the archive");
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::string bytes;
  // Blocks are appended by count, as an archive holds zero bytes.
  char block[4096];
  while (const size_t read = std::fread(block, 1, sizeof block, file)) bytes.append(block, read);
  std::fclose(file);
  return bytes;
}

inline std::string Md5(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  std::string hash;
  for (unsigned int i = 0; i < length; ++i) {
    char pair[3];
    // Two digits for each byte keep the leading zeros, 0x0a giving "0a", so the 16 bytes of an MD5
    // make 32 characters.
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hash += pair;
  }
  return hash;
}

}  // namespace ashenveil
