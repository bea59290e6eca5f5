// A reader of the ONNX protobuf format, enough to load a small model's graph, weights and
// attributes (subgraphs included) without a protobuf library.

/** A tensor's values: floating point as 32-bit floats, integers and booleans as numbers. */
export type OnnxTensor =
  | { name: string; dims: number[]; type: 'float'; data: Float32Array }
  | { name: string; dims: number[]; type: 'int'; data: number[] };

export type OnnxAttribute =
  | { kind: 'float'; value: number }
  | { kind: 'int'; value: number }
  | { kind: 'string'; value: string }
  | { kind: 'tensor'; value: OnnxTensor }
  | { kind: 'graph'; value: OnnxGraph }
  | { kind: 'floats'; value: number[] }
  | { kind: 'ints'; value: number[] }
  | { kind: 'strings'; value: string[] };

export interface OnnxNode {
  name: string;
  opType: string;
  inputs: string[];
  outputs: string[];
  attributes: Map<string, OnnxAttribute>;
}

export interface OnnxValueInfo {
  name: string;
  /** ONNX element type number (1 float, 7 int64, …); 0 when not given. */
  elementType: number;
  /** Dimensions; a symbolic or unknown one is null. */
  shape: (number | null)[] | null;
}

export interface OnnxGraph {
  name: string;
  nodes: OnnxNode[];
  initializers: Map<string, OnnxTensor>;
  inputs: OnnxValueInfo[];
  outputs: OnnxValueInfo[];
}

export interface OnnxModel {
  graph: OnnxGraph;
}

const enum WireType {
  Varint = 0,
  Fixed64 = 1,
  LengthDelimited = 2,
  Fixed32 = 5,
}

const enum DataType {
  Float = 1,
  Uint8 = 2,
  Int8 = 3,
  Uint16 = 4,
  Int16 = 5,
  Int32 = 6,
  Int64 = 7,
  Bool = 9,
  Double = 11,
  Uint32 = 12,
  Uint64 = 13,
}

const enum AttributeType {
  Float = 1,
  Int = 2,
  String = 3,
  Tensor = 4,
  Graph = 5,
  Floats = 6,
  Ints = 7,
  Strings = 8,
}

const utf8 = new TextDecoder();

/** One protobuf message: walks its fields in order. */
class ProtoReader {
  private position: number;

  constructor(
    private readonly bytes: Uint8Array,
    start = 0,
    private readonly end = bytes.length,
  ) {
    this.position = start;
  }

  /** Calls `onField` with each field number and wire type; the callback must consume the value. */
  forEachField(onField: (field: number, wireType: WireType) => void): void {
    while (this.position < this.end) {
      const key = this.varint();
      const before = this.position;
      onField(Math.floor(key / 8), key % 8);
      if (this.position === before) this.skip(key % 8);
    }
    if (this.position !== this.end) throw new Error('ONNX: truncated protobuf message');
  }

  /** An unsigned varint below 2^53 (tags, lengths, enums). */
  varint(): number {
    let result = 0;
    let scale = 1;
    for (;;) {
      if (this.position >= this.end) throw new Error('ONNX: truncated varint');
      const byte = this.bytes[this.position++];
      result += (byte & 0x7f) * scale;
      if (byte < 0x80) return result;
      scale *= 128;
    }
  }

  /** A signed 64-bit varint, as the nearest number. */
  int64(): number {
    let result = 0n;
    let shift = 0n;
    for (;;) {
      if (this.position >= this.end) throw new Error('ONNX: truncated varint');
      const byte = this.bytes[this.position++];
      result |= BigInt(byte & 0x7f) << shift;
      if (byte < 0x80) return Number(BigInt.asIntN(64, result));
      shift += 7n;
    }
  }

  float(): number {
    const value = new DataView(this.bytes.buffer, this.bytes.byteOffset + this.position, 4).getFloat32(0, true);
    this.position += 4;
    return value;
  }

  /** The bytes of a length-delimited field, as a view. */
  bytesField(): Uint8Array {
    const length = this.varint();
    const start = this.position;
    this.position += length;
    if (this.position > this.end) throw new Error('ONNX: truncated field');
    return this.bytes.subarray(start, this.position);
  }

  string(): string {
    return utf8.decode(this.bytesField());
  }

  /** A nested message, read by `read`. */
  message<T>(read: (reader: ProtoReader) => T): T {
    const field = this.bytesField();
    return read(new ProtoReader(field));
  }

  /** A repeated scalar that may come packed or one value per field. */
  repeated(wireType: WireType, readOne: (reader: ProtoReader) => number, into: number[]): void {
    if (wireType !== WireType.LengthDelimited) {
      into.push(readOne(this));
      return;
    }
    const packed = new ProtoReader(this.bytesField());
    while (!packed.atEnd()) into.push(readOne(packed));
  }

  atEnd(): boolean {
    return this.position >= this.end;
  }

  private skip(wireType: number): void {
    if (wireType === WireType.Varint) this.varint();
    else if (wireType === WireType.Fixed64) this.position += 8;
    else if (wireType === WireType.LengthDelimited) this.bytesField();
    else if (wireType === WireType.Fixed32) this.position += 4;
    else throw new Error(`ONNX: unsupported protobuf wire type ${wireType}`);
  }
}

const readInt64 = (reader: ProtoReader) => reader.int64();
const readFloat = (reader: ProtoReader) => reader.float();

function readTensor(reader: ProtoReader): OnnxTensor {
  let name = '';
  let dataType = 0;
  const dims: number[] = [];
  const floatData: number[] = [];
  const intData: number[] = [];
  let raw: Uint8Array | null = null;
  reader.forEachField((field, wireType) => {
    if (field === 1) reader.repeated(wireType, readInt64, dims);
    else if (field === 2) dataType = reader.varint();
    else if (field === 4) reader.repeated(wireType, readFloat, floatData);
    else if (field === 5 || field === 7) reader.repeated(wireType, readInt64, intData);
    else if (field === 8) name = reader.string();
    else if (field === 9) raw = reader.bytesField();
    else if (field === 13 || field === 14) throw new Error(`ONNX: tensor ${name} keeps its data outside the model`);
  });
  const size = dims.reduce((product, dim) => product * dim, 1);
  if (dataType === DataType.Float || dataType === DataType.Double) {
    const data = raw ? rawFloats(raw, dataType, size) : Float32Array.from(floatData);
    return { name, dims, type: 'float', data };
  }
  const data = raw ? rawIntegers(raw, dataType, size) : intData;
  return { name, dims, type: 'int', data };
}

function rawFloats(raw: Uint8Array, dataType: DataType, size: number): Float32Array {
  const view = new DataView(raw.buffer, raw.byteOffset, raw.byteLength);
  const data = new Float32Array(size);
  const double = dataType === DataType.Double;
  for (let i = 0; i < size; i++) data[i] = double ? view.getFloat64(i * 8, true) : view.getFloat32(i * 4, true);
  return data;
}

function rawIntegers(raw: Uint8Array, dataType: DataType, size: number): number[] {
  const view = new DataView(raw.buffer, raw.byteOffset, raw.byteLength);
  const read: Partial<Record<DataType, [number, (offset: number) => number]>> = {
    [DataType.Bool]: [1, (offset) => view.getUint8(offset)],
    [DataType.Uint8]: [1, (offset) => view.getUint8(offset)],
    [DataType.Int8]: [1, (offset) => view.getInt8(offset)],
    [DataType.Uint16]: [2, (offset) => view.getUint16(offset, true)],
    [DataType.Int16]: [2, (offset) => view.getInt16(offset, true)],
    [DataType.Int32]: [4, (offset) => view.getInt32(offset, true)],
    [DataType.Uint32]: [4, (offset) => view.getUint32(offset, true)],
    [DataType.Int64]: [8, (offset) => Number(view.getBigInt64(offset, true))],
    [DataType.Uint64]: [8, (offset) => Number(view.getBigUint64(offset, true))],
  };
  const reader = read[dataType];
  if (!reader) throw new Error(`ONNX: unsupported tensor element type ${dataType}`);
  const [width, readAt] = reader;
  return Array.from({ length: size }, (_, i) => readAt(i * width));
}

function readAttribute(reader: ProtoReader): [string, OnnxAttribute] {
  let name = '';
  let type = 0;
  let float = 0;
  let int = 0;
  let text = '';
  let tensor: OnnxTensor | null = null;
  let graph: OnnxGraph | null = null;
  const floats: number[] = [];
  const ints: number[] = [];
  const strings: string[] = [];
  reader.forEachField((field, wireType) => {
    if (field === 1) name = reader.string();
    else if (field === 20) type = reader.varint();
    else if (field === 2) float = reader.float();
    else if (field === 3) int = reader.int64();
    else if (field === 4) text = reader.string();
    else if (field === 5) tensor = reader.message(readTensor);
    else if (field === 6) graph = reader.message(readGraph);
    else if (field === 7) reader.repeated(wireType, readFloat, floats);
    else if (field === 8) reader.repeated(wireType, readInt64, ints);
    else if (field === 9) strings.push(reader.string());
  });
  const attribute = ((): OnnxAttribute => {
    switch (type) {
      case AttributeType.Float: return { kind: 'float', value: float };
      case AttributeType.Int: return { kind: 'int', value: int };
      case AttributeType.String: return { kind: 'string', value: text };
      case AttributeType.Tensor: if (tensor) return { kind: 'tensor', value: tensor }; break;
      case AttributeType.Graph: if (graph) return { kind: 'graph', value: graph }; break;
      case AttributeType.Floats: return { kind: 'floats', value: floats };
      case AttributeType.Ints: return { kind: 'ints', value: ints };
      case AttributeType.Strings: return { kind: 'strings', value: strings };
    }
    throw new Error(`ONNX: attribute ${name} has unsupported type ${type}`);
  })();
  return [name, attribute];
}

function readNode(reader: ProtoReader): OnnxNode {
  const node: OnnxNode = { name: '', opType: '', inputs: [], outputs: [], attributes: new Map() };
  reader.forEachField((field) => {
    if (field === 1) node.inputs.push(reader.string());
    else if (field === 2) node.outputs.push(reader.string());
    else if (field === 3) node.name = reader.string();
    else if (field === 4) node.opType = reader.string();
    else if (field === 5) {
      const [name, attribute] = reader.message(readAttribute);
      node.attributes.set(name, attribute);
    }
  });
  return node;
}

function readValueInfo(reader: ProtoReader): OnnxValueInfo {
  const info: OnnxValueInfo = { name: '', elementType: 0, shape: null };
  reader.forEachField((field) => {
    if (field === 1) info.name = reader.string();
    else if (field === 2) reader.message((type) => type.forEachField((typeField) => {
      if (typeField === 1) type.message((tensorType) => readTensorType(tensorType, info));
    }));
  });
  return info;
}

function readTensorType(reader: ProtoReader, info: OnnxValueInfo): void {
  reader.forEachField((field) => {
    if (field === 1) info.elementType = reader.varint();
    else if (field === 2) {
      const shape: (number | null)[] = [];
      reader.message((shapeReader) => shapeReader.forEachField((shapeField) => {
        if (shapeField === 1) shape.push(shapeReader.message(readDimension));
      }));
      info.shape = shape;
    }
  });
}

function readDimension(reader: ProtoReader): number | null {
  let value: number | null = null;
  reader.forEachField((field) => {
    if (field === 1) value = reader.int64();
  });
  return value;
}

function readGraph(reader: ProtoReader): OnnxGraph {
  const graph: OnnxGraph = { name: '', nodes: [], initializers: new Map(), inputs: [], outputs: [] };
  reader.forEachField((field) => {
    if (field === 1) graph.nodes.push(reader.message(readNode));
    else if (field === 2) graph.name = reader.string();
    else if (field === 5) {
      const tensor = reader.message(readTensor);
      graph.initializers.set(tensor.name, tensor);
    } else if (field === 11) graph.inputs.push(reader.message(readValueInfo));
    else if (field === 12) graph.outputs.push(reader.message(readValueInfo));
  });
  return graph;
}

/** Reads a serialized ONNX ModelProto. */
export function readOnnxModel(bytes: Uint8Array): OnnxModel {
  let graph: OnnxGraph | null = null;
  const reader = new ProtoReader(bytes);
  reader.forEachField((field) => {
    if (field === 7) graph = reader.message(readGraph);
  });
  if (!graph) throw new Error('ONNX: the model has no graph');
  return { graph };
}
