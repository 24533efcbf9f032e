/* All that a plug-in and its host share. This header is C. */
#pragma once

/* NOLINTBEGIN(modernize-use-using) */

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define NIV_INTERFACE_VERSION 9

/* Objects belong to the host, and a null pointer is nil. A plug-in borrows its arguments for the call; an object that
   it has the host make, it returns to its caller, who then owns it. */

/* A nil string is the empty string. The host keeps more behind these two fields. */
typedef struct NivString {
    const char* bytes;
    int32_t length;
} NivString;

typedef struct NivMemoryBlock NivMemoryBlock;
typedef struct NivPicture NivPicture;
typedef struct NivFolderItem NivFolderItem;
typedef struct NivIntegerArray NivIntegerArray;

/* Where the file system has a file: its path, NUL-terminated. */
typedef struct NivFileSpec {
    char path[16384];
} NivFileSpec;

enum { NivEncodingAscii = 0x0600, NivEncodingUtf8 = 0x08000100 };

/* The bytes of a pixel in memory order; X is unused. */
enum { NivPixelRgb = 1, NivPixelBgr = 2, NivPixelXrgb = 3, NivPixelBgrx = 4 };

/* Stands for any function. A method's real type follows from its declaration: Integer is int32_t, Double is double,
   Boolean is bool, Color is a uint32_t 0x00RRGGBB, and the rest are pointers to the objects above. An extension method
   takes its object first. */
typedef void (*NivFunction)(void);

typedef struct NivMethod {
    NivFunction function;
    NivFunction setter;
    const char* declaration;
    uint32_t flags;
} NivMethod;

/* An extension method as hosts before version 5.9 take it. */
typedef struct NivOldMethod {
    NivFunction function;
    NivFunction setter;
    const char* declaration;
} NivOldMethod;

typedef struct NivClassExtension {
    int32_t version; /* NIV_INTERFACE_VERSION */
    const char* className;
    const void* methods; /* NivMethod or NivOldMethod */
    int32_t methodCount;
} NivClassExtension;

/* The host's operations. The resolver gives each under the name of its type without "Niv", or null. */
typedef void NivRegisterInterfaceVersion(int32_t version);
typedef double NivGetHostVersion(void);
typedef void NivRegisterGlobalMethod(const NivMethod* method);
typedef void NivRegisterClassExtension(const NivClassExtension* extension);
typedef NivString* NivBuildString(const char* bytes, int32_t length);
typedef uint32_t NivGetStringEncoding(const NivString* string);
typedef void NivSetStringEncoding(NivString* string, uint32_t encoding);
typedef NivString* NivConvertString(const NivString* string, uint32_t encoding);
typedef uint32_t NivGetFontEncoding(const char* fontName);
typedef bool NivGetFileSpec(const NivFolderItem* item, NivFileSpec* location);
typedef const NivString* NivGetItemPath(const NivFolderItem* item); /* The item keeps the string. */
typedef NivMemoryBlock* NivNewMemoryBlock(int32_t size);
typedef char* NivGetMemoryBlockData(NivMemoryBlock* block);
typedef int32_t NivGetMemoryBlockSize(const NivMemoryBlock* block);
typedef int32_t NivGetArrayUpperBound(const NivIntegerArray* array);
typedef int32_t NivGetArrayElement(const NivIntegerArray* array, int32_t index);
typedef NivPicture* NivBuildPicture(int32_t width, int32_t height, int32_t pixelType, const char* pixels,
                                    int32_t rowBytes);

typedef NivFunction (*NivResolver)(const char* operation);

/* The one function that a plug-in exports, as "NivPluginMain". The host never unloads the library. */
typedef void NivEntryPoint(NivResolver resolver);

#ifdef __cplusplus
}
#endif

/* NOLINTEND(modernize-use-using) */
