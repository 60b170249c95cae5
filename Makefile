# The two commands of the README. Both install what is missing first.
.PHONY: demo test build

build:
	bash scripts/install-deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j2

demo: build
	bash scripts/run-demo

test:
	bash scripts/install-deps
	bash scripts/run-tests
