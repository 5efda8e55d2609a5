/*
 * Builds one synthetic dictionary image, writes it to two folders and opens the first copy when
 * the accessor is first called.
 */
#include "bench/BenchDictionary.h"

#include <cstdio>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/tools/SyntheticDictionary.h"

TBenchDictionary::TBenchDictionary() {
    const TSyntheticDictionary synthetic = MakeSyntheticDictionary(kArticles, 1);
    const TDictionaryImage image = BuildDictionaryImage(synthetic.Articles);
    WriteDictionaryImage(FileName(), image, &synthetic.Words);
    WriteDictionaryImage(ColdFolder.File("vorda.dic"), image, &synthetic.Words);
    // A missing file is fine here, since the result of the removal is ignored.
    std::remove(ColdFolder.File("vorda.idz").c_str());
    Dictionary.Open(FileName());
    Dictionary.LoadIndex();
}

TBenchDictionary& BenchDictionary() {
    static TBenchDictionary bench;
    return bench;
}
